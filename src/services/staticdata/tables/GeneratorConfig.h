#pragma once

#include "data/items/ItemData.h"

#include <string>
#include <vector>

namespace Services {

// One row of the generator table: what a generator produces, in order, and what its
// recharge costs.
class GeneratorConfig {
public:
    GeneratorConfig(const Core::ItemData& generatorItemData, std::vector<Core::ItemData> items, float timerValue,
                    int costCrystals, int resetCostCrystals, std::string name = {})
        : _generatorItemData(generatorItemData), _items(std::move(items)), _timerValue(timerValue), _costCrystals(costCrystals),
          _resetCostCrystals(resetCostCrystals), _name(std::move(name)) {}

    const Core::ItemData& GeneratorItemData() const { return _generatorItemData; }
    const std::vector<Core::ItemData>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    // Seconds after running dry until the generator recharges by itself.
    float TimerValue() const { return _timerValue; }
    int CostCrystals() const { return _costCrystals; }
    // Crystals for an immediate recharge.
    int ResetCostCrystals() const { return _resetCostCrystals; }
    // The name the player sees; empty when the table gives none.
    const std::string& Name() const { return _name; }

private:
    Core::ItemData _generatorItemData;
    std::vector<Core::ItemData> _items;
    float _timerValue;
    int _costCrystals;
    int _resetCostCrystals;
    std::string _name;
};

} // namespace Services
