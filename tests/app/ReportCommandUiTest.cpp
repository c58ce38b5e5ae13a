#include <algorithm>
#include <sstream>

#include "app/ReportCommand.h"
#include "document/GearingFile.h"
#include "support/ExampleVehicles.h"
#include "support/TempFolder.h"
#include "support/UiTestFixture.h"

namespace {

class ReportCommand : public UiTest {};

// Terminal controls in the names the error lines quote (the gearing file, the compared one, the
// PDF) are shown as escapes: the line cannot clear the screen or overwrite itself.
TEST_F(ReportCommand, ErrorLinesShowControlCharactersInFileNamesAsEscapes) {
    TempFolder dir;
    VehicleSpec six;
    SetSixGears(six);
    const std::string bike = dir / "six.vxm";
    WriteBytes(bike, WriteGearingFile(six));
    const std::string hostile = "\x1b[2J\rok";
    const std::string missing = dir / ("missing" + hostile + ".vxm");
    const std::string pdf = dir / "sheet.pdf";
    const std::string unwritable = dir / ("no" + hostile + "/sheet.pdf");
    CompareOptions compareMissing;
    std::vector<std::string> rest;
    std::ostringstream ignored;
    ASSERT_TRUE(compareMissing.Take(std::vector<std::string>{"--compare", missing}, rest, ignored));
    const ReportRequest requests[] = {
        {missing, pdf, {}, SpeedUnit::Kmh, 100},
        {bike, pdf, compareMissing, SpeedUnit::Kmh, 100},
        {bike, unwritable, {}, SpeedUnit::Kmh, 100},
    };
    for (const ReportRequest& request : requests) {
        std::ostringstream err;
        EXPECT_EQ(WriteReportPdf(request, err), 1);
        const std::string text = err.str();
        EXPECT_NE(text.find("\\x1b[2J\\rok"), std::string::npos) << text;
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
            return c == '\x1b' || c == '\r';
        })) << text;
    }
}

} // namespace
