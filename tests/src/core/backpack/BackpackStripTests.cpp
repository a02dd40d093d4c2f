#include "src/core/backpack/BackpackSession.h"

#include <iostream>

using namespace Tests;

TEST_F(BackpackSession, Debug) {
    StartWith(WithBackpack(Level1({{{1, 1}, "weapon_1"}, {{2, 1}, "weapon_2"}}), {}));
    DragCellToBackpack(1, 1);
    ASSERT_EQ(Backpack().Count(), 1);
    Core::Item* item = Backpack().ItemAt(0);
    auto& go = item->GetGameObject();
    std::cout << "parent " << (go.Parent() ? go.Parent()->Name() : "none") << " active " << go.ActiveInHierarchy() << "\n";
    auto r = Engine::RectTransform::Of(go).WorldRect();
    std::cout << "rect " << r.x << " " << r.y << " " << r.width << " " << r.height << "\n";
    auto s = Engine::RectTransform::Of(Backpack().SlotAt(0)->GetGameObject()).WorldRect();
    std::cout << "slot " << s.x << " " << s.y << " " << s.width << " " << s.height << "\n";
    auto p = Engine::RectTransform::Of(*go.Find("Picture")).WorldRect();
    std::cout << "pic " << p.x << " " << p.y << " " << p.width << " " << p.height << " scale " << go.GetTransform().LocalScale().x << "\n";
}
