// The shipped bullet and soldier templates load cleanly and look different by era and evolve level.
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/YearManager.h"
#include "game/runner/Bullet.h"
#include "game/runner/Soldier.h"
#include "game/runner/SoldierAnimator.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

namespace {

// What the active model draws: primitive and material of every renderer under it.
std::string Look(Transform& model) {
    // Walks the tree with an explicit stack and appends one entry per renderer. It does not test
    // whether an object is active, and it ignores position, size and colour, so two models that
    // differ only in those give the same string.
    std::string look;
    std::vector<MeshRenderer*> renderers;
    std::vector<Transform*> stack{&model};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (auto* r = t->GetGameObject().GetComponent<MeshRenderer>())
            look += std::to_string(static_cast<int>(r->primitive)) + r->material + ";";
        for (Transform* c : t->Children())
            stack.push_back(c);
    }
    return look;
}

} // namespace

TEST(SoldierContent, EveryBulletAndSoldierTemplateShowsADistinctLookPerEraAndLevel) {
    // This world reads the game's real content folder, not assets written by the test, so a broken
    // template in the shipped data fails here.
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    // Created before the templates, because the models follow the era and the era comes from the
    // year manager.
    tw.Create("Years").AddComponent<game::YearManager>();
    for (const char* kind : {"Common", "Rare", "Epic"}) {
        GameObject* go = tw.InstantiateTemplate(std::string("templates/runner/bullets/") + kind + "Bullet");
        ASSERT_NE(go, nullptr) << kind;
        auto* bullet = go->GetComponent<game::Bullet>();
        // One entry per era; the loop below steps through the eras 0 to 3.
        ASSERT_EQ(bullet->models.size(), 4u);
        EXPECT_TRUE(go->CompareTag("Bullet"));
        std::set<std::string> looks;
        for (int era = 0; era < 4; ++era) {
            // The era is stored first and the model set afterwards, since the choice of model is
            // made in the SetModel call.
            Prefs::SetInt("_YEAR", era);
            for (int level = 0; level < 3; ++level) {
                bullet->SetModel(level);
                ASSERT_NE(bullet->BulletRootTransform(), nullptr);
                // The root's scale is added to the look, so levels that share a mesh and material
                // still count as different when their size differs.
                looks.insert(Look(*bullet->BulletRootTransform()) +
                             std::to_string(bullet->BulletRootTransform()->LocalScale().x));
            }
        }
        // Four eras times three levels. The set drops repeats, so one look used twice leaves 11
        // and fails.
        EXPECT_EQ(looks.size(), 12u) << kind;

        GameObject* sgo =
            tw.InstantiateTemplate(std::string("templates/runner/soldiers/") + kind + "Soldier");
        ASSERT_NE(sgo, nullptr) << kind;
        auto* soldier = sgo->GetComponent<game::Soldier>();
        std::set<std::string> soldierLooks;
        for (int era = 0; era < 4; ++era) {
            Prefs::SetInt("_YEAR", era);
            for (int level = 0; level < 3; ++level) {
                // Called again in each era even though the levels repeat, because this call makes
                // the soldier pick the model for the stored era.
                soldier->SetEvolveValue(level);
                // Fetched anew after each change, since the soldier's models carry their own
                // animators and the last one may now be hidden.
                game::SoldierAnimator* a = soldier->GetSoldierAnimator();
                ASSERT_NE(a, nullptr);
                // Each model needs its own muzzle and animator; without them that era and level
                // could not shoot.
                ASSERT_NE(a->bulletSpawnPos.Get(), nullptr);
                ASSERT_NE(a->GetAnimator(), nullptr);
                // No scale is added here, so soldiers have to differ in primitive or material
                // alone.
                soldierLooks.insert(Look(a->GetTransform()));
            }
        }
        EXPECT_EQ(soldierLooks.size(), 12u) << kind;
    }
    for (const char* era : {"Sling", "Bow", "Crossbow", "Gun"})
        EXPECT_NE(tw.InstantiateTemplate(std::string("templates/runner/bullets/PlayerBullet") + era),
                  nullptr);
    // These templates get no closer look; instantiating them is enough to bring any loading
    // trouble into the log.
    EXPECT_NE(tw.InstantiateTemplate("templates/runner/Squad"), nullptr);
    EXPECT_NE(tw.InstantiateTemplate("templates/runner/DamageText"), nullptr);
    EXPECT_NE(tw.InstantiateTemplate("templates/runner/EvolvePips"), nullptr);
    // The log is read last, once every template above has been loaded. A line that mentions a
    // runner path fails whatever its severity, which catches references that did not resolve but
    // did not stop the load.
    for (const LogLine& line : tw.Logs().Lines())
        EXPECT_EQ(line.text.find("runner/"), std::string::npos) << line.text;
}
