#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/SprocketsTab.h"
#include "app/CVexmorApp.h"
#include "app/GearAnalysisLink.h"
#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "support/ExampleVehicles.h"
#include "support/ExecutableFolderFixture.h"
#include "support/UiTestFixture.h"

namespace {

// The whole program on a six-gear bike with 16/43 sprockets.
class SprocketApplyTest : public ExecutableFolderTest {
protected:
    std::unique_ptr<CVexmorApp> m_app = std::make_unique<CVexmorApp>(m_ui);

    void SetUp() override {
        ExecutableFolderTest::SetUp();
        CVexmorDoc doc;
        VehicleSpec record;
        SetSixGears(record);
        record.m_driveTeeth = 16;
        record.m_drivenTeeth = 43;
        doc.SetRecord(record);
        const std::string bike = Path(QStringLiteral("six.vxm")).toStdString();
        ASSERT_FALSE(doc.OnSaveDocument(bike).has_value());
        ASSERT_TRUE(m_app->InitInstance(StartupContext{m_exeFolder, m_exeFolder, {bike}, {}}));
    }
    void TearDown() override {
        m_app.reset();
        ExecutableFolderTest::TearDown();
    }
    CVexmorView& View() const {
        return *static_cast<CVexmorView*>(m_app->GetMainFrame()->GetView());
    }
};

TEST_F(SprocketApplyTest, ApplyPutsTheChosenTeethIntoTheFormAsIfTyped) {
    m_app->GetGearAnalysis().Open();
    GearAnalysisWindow* window = m_app->GetGearAnalysis().Window();
    SprocketsTab* tab = window->Sprockets();
    auto* apply = tab->findChild<QPushButton*>(QStringLiteral("ApplyToForm"));
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(m_app->GetDocument().IsModified());

    tab->Choose({15, 45});
    apply->click();
    EXPECT_EQ(View().GetEdit(IDC_DRIVE_TEETH)->text(), QStringLiteral("15"));
    EXPECT_EQ(View().GetEdit(IDC_DRIVEN_TEETH)->text(), QStringLiteral("45"));
    EXPECT_TRUE(m_app->GetDocument().IsModified());
    // Recalculated: the window follows the new pair, which is now the current one.
    EXPECT_EQ(window->Current().calculated.m_driveTeeth, 15);
    EXPECT_EQ(window->Current().calculated.m_drivenTeeth, 45);
    EXPECT_EQ(tab->Current(), (SprocketPair{15, 45}));
}

} // namespace
