#include "src/core/board/BoardSession.h"

#include "core/effects/MergeEffects.h"
#include "core/effects/MergeSparkle.h"
#include "core/effects/NewItemBurst.h"
#include "core/merge/Merger.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <string>
#include <vector>

using namespace Tests;

namespace {

struct Case {
    const char* name;
    // On the board besides the pair at (1, 1) and (2, 1); "" for nothing.
    const char* other;
    const char* pair;
    // Already paid its first reward before the merge.
    const char* rewarded;
    bool expectNew;
};

// The board's effects of one kind that are alive now.
std::vector<Engine::GameObject*> Alive(Infrastructure::GameSession& session, const char* name) {
    std::vector<Engine::GameObject*> found;
    session.App().GetWorld().ForEachObject([&](Engine::GameObject& object) {
        if (object.Name() == name && object.ActiveInHierarchy()) found.push_back(&object);
    });
    return found;
}

class MergeEffectsSession : public BoardSession, public ::testing::WithParamInterface<Case> {};

} // namespace

// Every merge flashes at its cell; "New!" comes only for an item never had before, or one
// made for the first time (its first reward is paid now), however many of it stood webbed
// on the board.
TEST_P(MergeEffectsSession, AMergeFlashesAndADiscoverySaysNew) {
    const Case& c = GetParam();
    std::map<std::pair<int, int>, std::string> items{{{1, 1}, c.pair}, {{2, 1}, c.pair}};
    if (*c.other) items[{3, 1}] = c.other;
    Data::GameStateProgress state = Level1(items);
    // The highest of the chain on the board has been seen (one entry a chain, as the game keeps it).
    state.MaxSeenItemNumbersStorage.Add(Id(*c.other ? c.other : c.pair));
    if (*c.rewarded) state.FirstItemAppearRewardsGiven.Add(Id(c.rewarded));
    StartWith(state);

    DragCell(1, 1, 2, 1, 0);
    std::vector<Engine::GameObject*> sparkles = Alive(*session, Core::MergeEffects::SparkleTemplate);
    ASSERT_EQ(sparkles.size(), 1u) << c.name;
    Engine::Vector2 at = sparkles[0]->GetTransform().Position();
    Engine::Vector2 cell = CellAt(2, 1).GetTransform().Position();
    EXPECT_NEAR(at.x, cell.x, 0.5f) << c.name << ": at the merged cell";
    EXPECT_NEAR(at.y, cell.y, 0.5f) << c.name;
    EXPECT_FLOAT_EQ(sparkles[0]->GetComponent<Core::MergeSparkle>()->Delay, Core::Merger::PopDelay)
        << c.name << ": it starts when the result pops";

    std::vector<Engine::GameObject*> news = Alive(*session, Core::MergeEffects::NewItemTemplate);
    ASSERT_EQ(news.size(), c.expectNew ? 1u : 0u) << c.name;
    if (c.expectNew) {
        RunSeconds(Core::Merger::PopDelay + Core::NewItemBurst::PopSeconds);
        auto* text = news[0]->Find("Label")->GetComponent<Engine::Text>();
        EXPECT_EQ(text->String(), "New!") << c.name << ": the English text of its key";
        EXPECT_GT(Engine::CanvasGroup::AlphaOf(*news[0]->Find("Label")), 0.9f) << c.name << ": shown once the result pops";
        EXPECT_LT(news[0]->GetTransform().Position().y, cell.y) << c.name << ": above the new item, not over it";
    }

    // Gone within a second and a half, having changed nothing the board keeps.
    RunSeconds(1.5);
    EXPECT_TRUE(Alive(*session, Core::MergeEffects::SparkleTemplate).empty()) << c.name;
    EXPECT_TRUE(Alive(*session, Core::MergeEffects::NewItemTemplate).empty()) << c.name;
    Core::ItemData made = Core::ItemDataExtension::With(Id(c.pair), Id(c.pair).Number() + 1);
    EXPECT_EQ(IdAt(2, 1), Core::ItemDataExtension::ID(made)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Merges, MergeEffectsSession,
                         ::testing::Values(Case{"never seen, no first reward", "", "food_1", "", true},
                                           Case{"seen higher up the chain, no first reward", "food_3", "food_1", "", false},
                                           Case{"webbed on the board, first made now", "food_4*", "food_2", "", true},
                                           Case{"made before", "food_4", "food_2", "food_3", false}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The effects are drawn over the items but never take a touch meant for them.
TEST_F(BoardSession, MergeEffectsTakeNoTouches) {
    Data::GameStateProgress state = Level1({{{1, 1}, "food_1"}, {{2, 1}, "food_1"}});
    StartWith(state);
    DragCell(1, 1, 2, 1, 0);
    RunSeconds(Core::Merger::PopDelay + 0.05);
    std::vector<Engine::GameObject*> news = Alive(*session, Core::MergeEffects::NewItemTemplate);
    ASSERT_EQ(news.size(), 1u);
    Engine::Vector2 label = news[0]->GetTransform().Position();
    for (Engine::Vector2 point : {CellAt(2, 1).GetTransform().Position(), label})
        for (const auto& hit : Engine::EventSystem::Current()->RaycastAll(point))
            for (const Engine::GameObject* at = hit.gameObject; at; at = at->Parent())
                EXPECT_TRUE(at->Name() != Core::MergeEffects::SparkleTemplate &&
                            at->Name() != Core::MergeEffects::NewItemTemplate)
                    << "a touch at " << point.x << " " << point.y << " hits the effect " << at->Name();
}
