#pragma once

#include <optional>
#include <string>
#include <string_view>

// A tyre size as printed on the sidewall: metric `180/55ZR17`, `180/55 ZR 17`, `120/70-17`,
// `110/80R19`, `140/70B17`, or an inch width `3.00-21` whose height is taken as equal to its
// width (aspect 100 %). What follows the size is read and ignored: `M/C`, even written on to the
// rim (`17M/C`), the load index and speed symbol (`73W`, `(73W)`), `TL` and `TT`. The rolling
// circumference is that of the unloaded outer diameter, with true π.
struct TyreSize {
    double widthMm = 0.0;
    double aspectPercent = 0.0;
    double rimInch = 0.0;
    bool aspectAssumed = false; // an inch-width size, which prints no aspect

    static std::optional<TyreSize> Parse(std::string_view printed);
    // The refusal of `printed`, which Parse does not take: the part it could not read (or the
    // part missing), then on a line of its own the forms it takes. Without `printed`, the
    // forms alone.
    static std::string RefusalMessage(std::string_view printed = {});

    double OuterDiameterMm() const;
    double CircumferenceMm() const;
};
