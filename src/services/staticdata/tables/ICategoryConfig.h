#pragma once

namespace Services {

// The length of each chain of one item category: its highest standard item, generator
// and generator detail numbers.
class ICategoryConfig {
public:
    virtual ~ICategoryConfig() = default;

    virtual int CategoryNumber() const = 0;
    virtual int MainItems() const = 0;
    virtual int Generators() const = 0;
    virtual int GeneratorDetails() const = 0;
};

} // namespace Services
