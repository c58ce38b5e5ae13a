#include "core/WheelCircumference.h"

#include <numbers>

#include "core/Units.h"

namespace {

// π as 3.14 and mm to km in one factor: the main window multiplies by this single number, and
// splitting it in two would move its figures in the last bit.
constexpr double kMainWindowKmPerMmOfDiameter = 3.14e-6;

} // namespace

double MainWindowCircumferenceKm(double outerDiameterMm) {
    return outerDiameterMm * kMainWindowKmPerMmOfDiameter;
}

double MainWindowDiameterRollingMm(double circumferenceMm) {
    return circumferenceMm / kMmPerKm / kMainWindowKmPerMmOfDiameter;
}

double TrueCircumferenceMm(double outerDiameterMm) {
    return std::numbers::pi * outerDiameterMm;
}
