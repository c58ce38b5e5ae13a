#pragma once

#include <QWidget>

#include "core/BikeExtras.h"

class Comparison;

// One page of the analysis window. The window hands every page the same three things and
// listens for one: the bike's extras as its file holds them, the comparison after each refresh,
// and the page's edits, which it gathers from every page with Apply before it passes them on.
class AnalysisPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the bike's extras; not an edit.
    virtual void ShowExtras(const BikeExtras& extras) = 0;
    // `extras` with what this page edits as the page holds it now.
    virtual BikeExtras Apply(BikeExtras extras) const = 0;
    // Follows the open bike, the compared setups, the unit and the cruising speed.
    virtual void FollowSetups(const Comparison& comparison) = 0;

signals:
    // The rider changed something Apply gives back.
    void Edited();
};
