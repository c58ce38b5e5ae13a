#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CommandRouter.h"

namespace {

// Three targets in the frame's order: the view, the document, the application.
class CommandRouterTest : public testing::Test {
protected:
    CommandTable m_view, m_doc, m_app;
    CommandRouter m_router;
    std::vector<std::string> m_calls;

    void SetUp() override {
        m_router.AddTarget(&m_doc);
        m_router.AddTarget(&m_app);
        m_router.AddFirstTarget(&m_view);
    }
    CommandTable::Handler Record(const char* what) {
        return [this, what] { m_calls.push_back(what); };
    }
};

TEST_F(CommandRouterTest, TheFirstTargetThatServesACommandGetsIt) {
    m_app.On(1, Record("app"));
    m_view.On(1, Record("view"));
    m_doc.On(2, Record("doc"));
    m_app.On(2, Record("app"));
    EXPECT_TRUE(m_router.Execute(1));
    EXPECT_TRUE(m_router.Execute(2));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"view", "doc"}));
}

TEST_F(CommandRouterTest, ACommandNobodyServesDoesNothingAndShowsGrayed) {
    m_app.On(1, Record("app"));
    EXPECT_FALSE(m_router.Execute(2));
    EXPECT_TRUE(m_calls.empty());
    EXPECT_FALSE(m_router.Query(2).enabled);
    EXPECT_TRUE(m_router.Query(1).enabled);
    EXPECT_FALSE(m_router.Query(1).checked.has_value());
}

TEST_F(CommandRouterTest, TheServingTargetsUpdateHandlerSetsTheState) {
    m_view.On(5, Record("view"));
    m_view.OnUpdate(5, [](CommandState& s) { s.checked = true; });
    m_app.OnUpdate(6, [](CommandState& s) { s.enabled = true; }); // no handler: not asked
    EXPECT_EQ(m_router.Query(5).checked, std::optional<bool>(true));
    EXPECT_FALSE(m_router.Query(6).enabled);
}

TEST_F(CommandRouterTest, ARemovedTargetIsNoLongerAsked) {
    m_view.On(1, Record("view"));
    m_app.On(1, Record("app"));
    m_router.RemoveTarget(&m_view);
    m_router.Execute(1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"app"}));
}

TEST_F(CommandRouterTest, AHandlerMayReplaceItselfWhileRunning) {
    m_view.On(1, [this] {
        m_view.On(1, Record("second"));
        m_calls.push_back("first");
    });
    m_router.Execute(1);
    m_router.Execute(1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first", "second"}));
}

} // namespace
