#pragma once

#include <concepts>
#include <string_view>

namespace Data {

// Marks the top-level progress records: each is stored as one JSON text under its
// type's name (TypeName), and owned by the progress service for the whole process.
class IProgress {
public:
    virtual ~IProgress() = default;

    bool operator==(const IProgress&) const = default;

protected:
    IProgress() = default;
    IProgress(const IProgress&) = default;
    IProgress(IProgress&&) = default;
    IProgress& operator=(const IProgress&) = default;
    IProgress& operator=(IProgress&&) = default;
};

// A top-level record: stored under its TypeName.
template <typename T>
concept ProgressRecord = std::derived_from<T, IProgress> && std::copy_constructible<T> && requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

} // namespace Data
