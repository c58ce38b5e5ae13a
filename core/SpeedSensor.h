#pragma once

// Where the speedometer takes its speed from: the gearbox output (the front sprocket), the rear
// wheel or the front wheel.
enum class SpeedSensor { Gearbox, RearWheel, FrontWheel };
