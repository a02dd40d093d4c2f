#pragma once

namespace Data {
class ProgressResources;
}

namespace Services {

// A view of one balance over the shared resources record; changes go straight into it.
class ResourceProgress {
public:
    explicit ResourceProgress(Data::ProgressResources& progressResources) : _progressResources(progressResources) {}
    virtual ~ResourceProgress() = default;

    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    // Throws std::range_error("amount") when the balance would go below 0.
    virtual void AddValue(int amount);

protected:
    Data::ProgressResources& _progressResources;
};

} // namespace Services
