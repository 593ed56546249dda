// The squad meets the wall: a soldier that touches a standing block falls, a blown-up block takes no
// one, and the fall of the last soldier wins the run.
#include "tests/game/finish/FinishFixture.h"
#include "tests/game/runner/SquadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using game::FinishObject;
using game::GameEvent;
using game::Soldier;

namespace {

struct SquadAtTheWall : squadtest::Squad {
    std::vector<std::string> events;

    SquadAtTheWall() : squadtest::Squad(5, 2) {
        tw.AddContentFile("templates/t/Block.json", finishtest::BlockJson);
        tw.Advance(0.5f);
        for (GameEvent e : {GameEvent::GameWon, GameEvent::GameEnd})
            bus->SubscribeEvent(e, [this, e] { events.emplace_back(game::GameEventName(e)); });
    }

    // A block whose near edge just reaches the soldier's body, and no other soldier's (they stand one
    // unit apart in x).
    FinishObject& BlockAt(const Soldier& s) {
        GameObject* go = tw.Instantiate(R"({"template": "templates/t/Block"})");
        go->GetTransform().SetPosition(s.GetTransform().Position() - glm::vec3(0.5f, 0.0f, 0.0f));
        return *go->GetComponent<FinishObject>();
    }
};

} // namespace

TEST(FinishSquad, EachStandingBlockTakesTheSoldierThatTouchesItAndTheLastFallWins) {
    SquadAtTheWall f;
    ASSERT_EQ(f.squad->GetActiveSoldierCount(), 2);
    Soldier* first = f.Member(0);
    Soldier* second = f.Member(1);

    // Blown up away from the squad, then put where the second soldier runs.
    FinishObject& spent = f.BlockAt(*second);
    spent.GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 30.0f));
    GameObject* bullet = f.tw.Instantiate(R"({"name": "Bullet", "components": [{"type": "Bullet"},
        {"type": "SphereCollider", "isTrigger": true, "radius": 0.2},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
    bullet->GetComponent<game::Bullet>()->SetDamage(5.0f);
    bullet->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 30.0f));
    f.tw.Advance(0.1f);
    ASSERT_TRUE(spent.IsBlownUp());
    spent.GetTransform().SetPosition(second->GetTransform().Position() - glm::vec3(0.5f, 0.0f, 0.0f));
    f.tw.Advance(0.1f);
    EXPECT_FALSE(second->IsDead()) << "a blown-up block takes no one";

    f.BlockAt(*first);
    f.tw.Advance(0.1f);
    EXPECT_TRUE(first->IsDead());
    EXPECT_FALSE(second->IsDead());
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 1);
    EXPECT_TRUE(f.events.empty());

    f.BlockAt(*second);
    f.tw.Advance(0.1f);
    EXPECT_TRUE(second->IsDead());
    EXPECT_EQ(f.squad->GetActiveSoldierCount(), 0);
    EXPECT_EQ(f.events, (std::vector<std::string>{"GameWon", "GameEnd"}));
}
