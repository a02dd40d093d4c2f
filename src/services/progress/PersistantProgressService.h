/*
 * Declares the owner of the progress records, kept in a map from record type to object. The
 * constructor fills the map and nothing here removes an entry, which keeps the references handed
 * out valid.
 */
#pragma once

#include "services/progress/IPersistantProgressService.h"

namespace Services {

class IStaticDataProvider;

class PersistantProgressService final : public IPersistantProgressService {
public:
    // Starts with a new player's record of each type.
    explicit PersistantProgressService(const IStaticDataProvider& staticData);

    bool IsFirstGameLaunch() const override { return _isFirstGameLaunch; }
    void SetIsFirstGameLaunch(bool value) override { _isFirstGameLaunch = value; }

    const ProgressMap& AllProgressesDictionary() const override { return _allProgressesDictionary; }

protected:
    Data::IProgress& FindProgress(std::type_index type) const override;

private:
    template <Data::ProgressRecord T>
    void Add(std::unique_ptr<T> record) {
        // The key comes from the same T that GetProgress looks up, which makes its static_cast
        // correct.
        _allProgressesDictionary.emplace(std::type_index(typeid(T)), std::move(record));
    }

    ProgressMap _allProgressesDictionary;
    bool _isFirstGameLaunch = false;
};

} // namespace Services
