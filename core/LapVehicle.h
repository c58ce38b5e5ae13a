#pragma once

// What the lap simulation asks of a setup, in SI units: the gear it rides in at a speed, what
// it can do there with the throttle open or shut, and what a shift costs.
class LapVehicle {
public:
    virtual ~LapVehicle() = default;
    // The gear (1 = first) the setup is in at `speedMs` when it accelerates; 0: no gear.
    virtual int GearAt(double speedMs) const = 0;
    // Acceleration with the throttle open in `gear`: thrust less resistance over the mass,
    // never more than the tyre and the wheelie allow; 0 or less where the engine is at its end.
    virtual double DriveAccelerationMs2(int gear, double speedMs) const = 0;
    // Acceleration with no drive (during a shift): resistance alone, 0 or less.
    virtual double CoastAccelerationMs2(double speedMs) const = 0;
    virtual double ShiftTimeS() const = 0;
    // Whether, in `gear` at `speedMs`, the engine is at its end: the rev limit or a limiter.
    virtual bool AtEngineEnd(int gear, double speedMs) const = 0;
};
