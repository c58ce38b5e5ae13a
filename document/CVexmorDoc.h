#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/BikeExtras.h"
#include "core/VehicleSpec.h"
#include "document/BikeSidecar.h"
#include "framework/CDocument.h"

// The document: the saved copy of one vehicle's gearing. It reads and writes the gearing
// file through Serialize; the view keeps its own working copy and hands it over only on the
// explicit save commands.
//
// Beside the record it holds the bike's extras from the sidecar file (BikeSidecar), loaded
// with a successful open and cleared by New. The sidecar is written only once the extras were
// edited, together with the gearing file as one save (PairedSave); an unedited one that was
// read is copied along when the document is saved under another name. A sidecar that could
// not be read leaves the extras empty and is never written unless extras are edited, which
// replaces it. Every open first finishes a save of the pair that was cut between its renames.
class CVexmorDoc : public CDocument {
public:
    // A new document is the default record: all numbers +0.0 and an empty name; no extras.
    bool OnNewDocument() override;
    std::optional<std::string> OnOpenDocument(const std::string& path,
                                              ReadFailure* failure = nullptr) override;
    std::optional<std::string> OnSaveDocument(const std::string& path) override;
    void Serialize(CArchive& ar) override;

    const BikeExtras& Extras() const { return m_sidecar.Extras(); }
    // The rider's edit of the extras: kept for the next save, the document marked modified.
    // When the file's sidecar could not be read, the caller has asked the rider first.
    void SetExtras(const BikeExtras& extras);
    // Whether the sidecar beside the open file could not be read (and extras are not edited).
    bool SidecarRefused() const { return m_state == BikeSidecar::ReadState::refused; }
    // Why the sidecar of the file just opened could not be read, or is older than the gearing
    // file; empty otherwise. Given once.
    std::string TakeSidecarMessage();
    // Where the message goes that an open found the extras older than the gearing file (a
    // save of the two was cut and could not be finished), besides TakeSidecarMessage: the
    // command line, which shows no window, sets it for the time a switch runs.
    static void SetCutSaveReporter(std::function<void(const std::string&)> reporter);

    // The saved copy of the record; the view hands its working copy over on a save.
    const VehicleSpec& Record() const { return m_spec; }
    void SetRecord(const VehicleSpec& record) { m_spec = record; }

private:
    void ClearSidecar();
    void KeepRideLogFrom(const std::string& path);
    std::optional<std::string> SaveWithSidecar(const std::string& gearingPath);

    VehicleSpec m_spec;
    BikeSidecar m_sidecar;
    BikeSidecar::ReadState m_state = BikeSidecar::ReadState::missing;
    std::string m_readText; // the sidecar's text as loaded, copied along by a save elsewhere
    std::string m_message;
    bool m_extrasEdited = false;
};

// The ride log `kept` in the sidecar of `fromGearing` (relative to its folder, or absolute) as
// the sidecar of `toGearing` keeps it: relative when the log lies in that folder or below, else
// absolute.
std::string RideLogAfterMove(const std::string& kept, const std::string& fromGearing,
                             const std::string& toGearing);
