#pragma once

#include <string>

#include "analysis/DocumentSources.h"
#include "analysis/GearAnalysisWindow.h"
#include "document/CVexmorDoc.h"
#include "support/UiTestFixture.h"

// Base of the analysis window's tests: the sources the application gives the window (gearing
// files read through the document, the path last saved, the file-error messages) and bike files
// saved into the test's folder.
class AnalysisWindowTest : public UiTest {
protected:
    std::string m_savedPath;

    GearAnalysisSources Sources() {
        return DocumentSources([this] { return m_savedPath; });
    }

    std::string Save(const VehicleSpec& record, const QString& name) {
        CVexmorDoc doc;
        doc.SetRecord(record);
        const std::string file = Path(name).toStdString();
        EXPECT_FALSE(doc.OnSaveDocument(file).has_value());
        return file;
    }
};
