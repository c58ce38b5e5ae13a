#include "analysis/DocumentSources.h"

#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"
#include "ride/RideLogReader.h"

GearAnalysisSources DocumentSources(std::function<std::string()> savedDocumentPath) {
    GearAnalysisSources sources;
    sources.readGearingFile = [](const std::string& path) {
        CVexmorDoc file;
        GearAnalysisSources::ReadResult result;
        if (const auto error = file.OnOpenDocument(path))
            result.error = *error;
        else
            result.record = file.Record();
        // The file's own extras: a compared bike runs on its own engine.
        result.extras = file.Extras();
        result.extrasProblem = file.TakeSidecarMessage();
        return result;
    };
    sources.readRideLog = [](const std::string& path, const RideLogOptions& options) {
        return ReadRideLogFile(path, options);
    };
    sources.readRideLogBytes = [](const std::string& path) { return ReadRideLogBytes(path); };
    sources.savedDocumentPath = std::move(savedDocumentPath);
    sources.saveErrorText = [](CFileException::Cause cause, const std::string& path) {
        return FileErrorMessage(cause, path);
    };
    return sources;
}
