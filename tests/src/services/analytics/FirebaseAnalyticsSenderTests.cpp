/*
 * Checks that the sender passes events to its sink once the dependency check has succeeded, and
 * how parameters become JSON values. A sender is built from a check, a sink and a clock, and the
 * kept lines show what came through. The last test looks at the parameter type alone, whose unset
 * values are told by markers.
 */
#include "engine/device/SystemClock.h"
#include "services/analytics/FirebaseAnalyticsSender.h"
#include "services/analytics/FirebaseBootstrapper.h"
#include "services/analytics/IAnalyticsSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Keeps a record as one JSON object, so that a test can look up its time, source or parameters by
// key.
class KeepingSink final : public Services::IAnalyticsSink {
public:
    void Append(double time, std::string_view source, std::string_view eventName, const Engine::Json& parameters) override {
        Lines.push_back(Engine::Json{{"time", time}, {"source", source}, {"event", eventName}, {"parameters", parameters}});
    }
    void Flush() override {}
    std::vector<Engine::Json> Lines;
};

// A dependency check that never answers.
struct PendingCheck final : Services::IFirebaseBootstrapper {
    bool IsCheckedSuccess() const override { return false; }
    bool Checked() const override { return false; }
    // Neither callback is called, so the check stays open for good.
    void Initialize(std::function<void()>, std::function<void()>) override {}
};

} // namespace

TEST(FirebaseAnalyticsSender, DropsEverythingUntilTheDependencyCheckSucceeded) {
    KeepingSink sink;
    Engine::ManualClock clock(100);
    PendingCheck pending;
    Services::FirebaseAnalyticsSender unchecked(pending, sink, clock);
    unchecked.ReportEvent("Dustlantern_Level", {Services::AnalyticsParameter("a", std::string("b"))});
    EXPECT_TRUE(sink.Lines.empty());

    Services::FirebaseBootstrapper check;
    Services::FirebaseAnalyticsSender sender(check, sink, clock);
    // This check would succeed, but it has not been started, which must count the same as one that
    // is pending.
    sender.ReportEvent("Dustlantern_Level", {});
    EXPECT_TRUE(sink.Lines.empty()) << "the check has not run yet";
    // The result is there when this returns; the next report already goes through.
    check.Initialize();
    sender.ReportEvent("Dustlantern_Level", {});
    // One line, not two: the event reported before the check was dropped, not held back for later.
    ASSERT_EQ(sink.Lines.size(), 1u);
    // The time is that of the clock given to the sender, which stands at 100.
    EXPECT_EQ(sink.Lines[0]["time"], 100.0);
    EXPECT_EQ(sink.Lines[0]["source"], "analytics");
}

TEST(FirebaseAnalyticsSender, ConvertsTextThenDecimalThenIntegerAndAnEmptyParameterToEmptyText) {
    KeepingSink sink;
    Engine::ManualClock clock(0);
    Services::FirebaseBootstrapper check;
    check.Initialize();
    Services::FirebaseAnalyticsSender sender(check, sink, clock);
    // An empty text looks the same as no text, and the two numbers are unset as well, so no value
    // is left to send.
    Services::AnalyticsParameter empty("none", std::string());
    sender.ReportEvent("e", {Services::AnalyticsParameter("text", std::string("Level_3")),
                             Services::AnalyticsParameter("decimal", 2.5),
                             Services::AnalyticsParameter("integer", std::int64_t{-7}), empty});
    ASSERT_EQ(sink.Lines.size(), 1u);
    // Numbers stay JSON numbers, without quotes, while the parameter without a value still keeps
    // its key and gets an empty text.
    EXPECT_EQ(sink.Lines[0]["parameters"].dump(), R"({"text":"Level_3","decimal":2.5,"integer":-7,"none":""})");
}

// A parameter has three values, of which a constructor sets one. The others get their markers: an
// empty text, NaN for the decimal and NoLong for the integer.
TEST(AnalyticsParameter, EachConstructorSetsItsValueAndTheMarkersOfTheOthers) {
    Services::AnalyticsParameter text("n", std::string("v"));
    EXPECT_FALSE(text.HasLong());
    EXPECT_FALSE(text.HasDouble());
    EXPECT_EQ(text.ToString(), "n v ");
    Services::AnalyticsParameter integer("n", std::int64_t{42});
    EXPECT_TRUE(integer.StringValue.empty());
    // NaN does not equal itself, so an ordinary comparison could not find it.
    EXPECT_TRUE(std::isnan(integer.DoubleValue));
    // Unset values leave their separating blanks behind: two before an integer, three before a
    // decimal, and one at the end after a text.
    EXPECT_EQ(integer.ToString(), "n  42");
    Services::AnalyticsParameter decimal("n", 0.25);
    EXPECT_EQ(decimal.LongValue, Services::AnalyticsParameter::NoLong);
    EXPECT_EQ(decimal.ToString(), "n   0.25");
}
