#include "dialogs/evaluation/evaluation_grid.h"
#include "dialogs/evaluation/evaluation_save_plan.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace {

CvTable table(std::initializer_list<std::pair<int, const char*>> values)
{
    CvTable t;
    for (const auto& [cv, value] : values)
        t(cv, 2) = QString::fromUtf8(value);
    return t;
}

// The value each CV of the steps is written with; a CV written twice fails the test.
std::map<int, int> writes(const QList<WriteStep>& steps)
{
    std::map<int, int> values;
    for (const WriteStep& step : steps) {
        if (step.kind == WriteStep::Kind::Write) {
            EXPECT_TRUE(values.emplace(step.cv, step.value).second) << "CV" << step.cv << " twice";
        }
    }
    return values;
}

std::optional<int> written(const QList<WriteStep>& steps, int cv)
{
    const auto values = writes(steps);
    const auto found = values.find(cv);
    return found == values.end() ? std::nullopt : std::optional<int>(found->second);
}

constexpr EvaluationPlaces noPlaces{-1, -1, -1, -1, -1, -1, -1, -1};

// The mode and CV24 keep the other bits of the value typed for the CV where one waits, else of the
// current value.
TEST(EvaluationSavePlan, ModeAndCv24FollowTheCurrentValues)
{
    const struct
    {
        EvaluationKind kind;
        const char *cv98, *cv24;
        int mode;
        std::optional<int> cv24Written;
        const char* typed98 = "";
        const char* typed24 = "";
    } cases[] = {
        {EvaluationKind::VehicleClass, "13", "6", 11, 2},
        {EvaluationKind::VehicleClass, "2", "3", 2, {}},
        {EvaluationKind::VehicleNumber, "255", "5", 237, 1},
        {EvaluationKind::VehicleNumber, "2", "3", 4, {}},
        {EvaluationKind::VehicleNumber, "6", "4", 4, 0},
        {EvaluationKind::VehicleClass, "", "", 2, {}},
        {EvaluationKind::VehicleClass, "2", "3", 11, 2, "13", "6"},
        {EvaluationKind::VehicleNumber, "13", "6", 13, {}, "9", "3"},
        {EvaluationKind::VehicleClass, "13", "6", 11, 2, "x", "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cv98) + "/" + c.cv24 + " typed " + c.typed98 + "/" + c.typed24);
        CvTable t = table({{98, c.cv98}, {24, c.cv24}});
        t(98, 15) = QString::fromUtf8(c.typed98);
        t(24, 15) = QString::fromUtf8(c.typed24);
        const EvaluationGrid grid(c.kind, t, 2);
        const EvaluationSavePlan plan = evaluationSavePlan(grid, noPlaces, t, {});
        EXPECT_EQ(written(plan.evaluation, 98), c.mode);
        EXPECT_EQ(written(plan.evaluation, 24), c.cv24Written);
    }
}

TEST(EvaluationSavePlan, WritesPlacesAndGridCvsWhereTheyDiffer)
{
    // Class 0 is consistent; class 1 holds a stale bit 6; class 2 no bits for its command 12 and a
    // flag that sub-version 1 does not keep; class 3 nothing.
    CvTable t = table(
        {{101, "4"}, {102, "4"}, {103, ""}, {120, "65"}, {43, "3"}, {121, "64"}, {45, "140"}, {123, ""}});
    for (int cv = 124; cv <= 135; ++cv)
        t(cv, 2) = QStringLiteral("0");
    for (int cv : {44, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58})
        t(cv, 2) = QStringLiteral("0");
    const EvaluationGrid grid(EvaluationKind::VehicleClass, t, 1);
    // Place 1 unchanged, place 2 changed, place 3 empty before, place 4 without an entry.
    const EvaluationPlaces places{4, 9, 0, -1, -1, -1, -1, -1};
    const EvaluationSavePlan plan = evaluationSavePlan(grid, places, t, {});
    // In the order of writing: each class's function bits go before its command.
    const std::vector<std::pair<int, int>> expected{{102, 9},  {103, 0}, {121, 0},
                                                    {122, 64}, {45, 12}, {123, 0}};
    std::vector<std::pair<int, int>> changed;
    for (const WriteStep& step : plan.evaluation) {
        const int cv = step.cv;
        if (step.kind == WriteStep::Kind::Write &&
            (cv < 60 || (cv >= 101 && cv <= 108) || (cv >= 120 && cv <= 135)))
            changed.emplace_back(cv, step.value);
    }
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(plan.changed, 6);
}

TEST(EvaluationSavePlan, BatteryCvsFollowTheChoice)
{
    using Outcome = BatteryChoice::Outcome;
    const CvTable t = table({{99, "16"}, {100, "145"}});
    const struct
    {
        EvaluationKind kind;
        BatteryChoice choice;
        QList<WriteStep> steps;
    } cases[] = {
        {EvaluationKind::VehicleClass, {}, {Step::write(100, 0), Step::pause(0.1)}},
        {EvaluationKind::VehicleClass,
         {Outcome::Cancelled, 0, 16},
         {Step::write(99, 16), Step::pause(0.1), Step::write(100, 0), Step::pause(0.1)}},
        // Unticking the transistor box clears bit 4 of CV99.
        {EvaluationKind::VehicleClass,
         {Outcome::Confirmed, 0, 128},
         {Step::write(99, 0), Step::pause(0.1), Step::write(100, 128), Step::pause(0.1)}},
        {EvaluationKind::VehicleNumber, {}, {Step::write(100, 0), Step::pause(0.1)}},
    };
    for (const auto& c : cases) {
        const EvaluationGrid grid(c.kind, t, 2);
        EXPECT_EQ(evaluationSavePlan(grid, noPlaces, t, c.choice).battery, c.steps);
    }
    // The number save also clears the class places.
    const EvaluationGrid numbers(EvaluationKind::VehicleNumber, t, 2);
    const auto confirmed =
        writes(evaluationSavePlan(numbers, noPlaces, t, {Outcome::Confirmed, 19, 144}).battery);
    const auto cancelled =
        writes(evaluationSavePlan(numbers, noPlaces, t, {Outcome::Cancelled, 19, 144}).battery);
    for (int cv = 101; cv <= 108; ++cv) {
        EXPECT_EQ(confirmed.at(cv), 0);
        EXPECT_EQ(cancelled.at(cv), 0);
    }
    EXPECT_EQ(confirmed.at(99), 19);
    EXPECT_EQ(confirmed.at(100), 144);
    EXPECT_EQ(cancelled.at(99), 16);
    EXPECT_EQ(cancelled.at(100), 0);
}

} // namespace
