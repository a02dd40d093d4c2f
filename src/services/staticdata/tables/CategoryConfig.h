/*
 * Stores one category's chain lengths behind the ICategoryConfig interface, so callers can read
 * them without depending on this class.
 */
#pragma once

#include "services/staticdata/tables/ICategoryConfig.h"

namespace Services {

class CategoryConfig final : public ICategoryConfig {
public:
    // All four arguments are plain ints, so a swapped pair still compiles: (4, 5, 1, 0) means
    // category 4 with five standard items, one generator and no details.
    constexpr CategoryConfig(int categoryNumber, int mainItems, int generators, int generatorDetails)
        : _categoryNumber(categoryNumber), _mainItems(mainItems), _generators(generators), _generatorDetails(generatorDetails) {}

    int CategoryNumber() const override { return _categoryNumber; }
    int MainItems() const override { return _mainItems; }
    int Generators() const override { return _generators; }
    int GeneratorDetails() const override { return _generatorDetails; }

private:
    int _categoryNumber;
    int _mainItems;
    int _generators;
    int _generatorDetails;
};

} // namespace Services
