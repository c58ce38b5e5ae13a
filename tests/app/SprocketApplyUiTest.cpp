#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/SprocketGridView.h"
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

// The 520 chain of 112 links with 5 mm of room either way: 16/47 needs 114 links, which put
// the axle 1.145 mm forward (ChainFitterTest). Applied, the bike has 114 links, 6.145 mm of room
// back and 3.855 mm forward, and C₀ = 651.271 − 1.145 = 650.126 mm on 16/47. From there, with
// 114 links, 16/46 sits 4.3 mm back (fits), 16/48 4.3 mm forward (past the 3.9 left), and 16/43
// 17.1 mm back, where 112 links bring it 1.1 mm back (the chain it had).
TEST_F(SprocketApplyTest, ApplyFitsTheAdvisedChainAndMovesTheAxle) {
    BikeExtras extras;
    extras.chain = ChainExtras{"520", std::nullopt, 112, 5.0, 5.0};
    m_app->GetDocument().SetExtras(extras);
    m_app->GetGearAnalysis().Open();
    GearAnalysisWindow* window = m_app->GetGearAnalysis().Window();
    SprocketsTab* tab = window->Sprockets();
    tab->Choose({16, 47});
    ASSERT_TRUE(window->Reference().has_value()); // compared while chosen
    tab->findChild<QPushButton*>(QStringLiteral("ApplyToForm"))->click();

    ASSERT_EQ(tab->Current(), (SprocketPair{16, 47}));
    const auto& chain = m_app->GetDocument().Extras().chain;
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ(chain->links, 114);
    EXPECT_NEAR(*chain->adjusterBackMm, 6.145, 0.001);
    EXPECT_NEAR(*chain->adjusterForwardMm, 3.855, 0.001);
    EXPECT_EQ(chain->size, std::optional<std::string>("520"));

    const auto verdict = [tab](const SprocketPair& pair) {
        const PairFigures* f = tab->Grid()->Figures(pair);
        return f && f->chain ? std::optional(f->chain->verdict) : std::nullopt;
    };
    EXPECT_EQ(verdict({16, 47}), ChainFit::Verdict::FitsCurrentChain);
    EXPECT_EQ(verdict({16, 46}), ChainFit::Verdict::FitsCurrentChain);
    EXPECT_EQ(verdict({16, 48}), ChainFit::Verdict::CannotFit);
    EXPECT_EQ(verdict({16, 43}), ChainFit::Verdict::NeedsOtherChain);
    EXPECT_EQ(tab->Grid()->Figures({16, 43})->chain->advised->links, 112);

    // The pair is the bike now: compared with itself it would only repeat it.
    EXPECT_FALSE(window->Reference().has_value());
    EXPECT_FALSE(tab->Chosen().has_value());
}

} // namespace
