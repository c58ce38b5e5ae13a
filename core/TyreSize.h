#pragma once

#include <optional>
#include <string>
#include <string_view>

// A tyre size as printed on the sidewall: metric `180/55ZR17`, `180/55 ZR17 73W`, `120/70-17`,
// `110/80R19`, or an inch width `4.00-18` whose height is taken as equal to its width (aspect
// 100 %). A load index and speed symbol after the size are allowed and ignored. The rolling
// circumference is that of the unloaded outer diameter, with true π.
struct TyreSize {
    double widthMm = 0.0;
    double aspectPercent = 0.0;
    double rimInch = 0.0;
    bool aspectAssumed = false; // an inch-width size, which prints no aspect

    static std::optional<TyreSize> Parse(std::string_view printed);
    // The refusal of a size Parse does not take, naming the forms it takes.
    static std::string RefusalMessage();

    double OuterDiameterMm() const;
    double CircumferenceMm() const;
};
