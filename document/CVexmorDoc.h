#pragma once

#include "core/VehicleSpec.h"
#include "framework/CDocument.h"

// The document: the saved copy of one vehicle's gearing. It reads and writes the gearing
// file through Serialize; the view keeps its own working copy and hands it over only on the
// explicit save commands.
class CVexmorDoc : public CDocument {
public:
    // A new document is the default record: all numbers +0.0 and an empty name.
    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    VehicleSpec m_spec;
};
