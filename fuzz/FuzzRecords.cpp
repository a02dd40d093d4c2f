// Any text as a saved record (the first byte picks which): a lenient read never fails,
// and what it gives writes and reads back strictly to the same text.
#include "data/progress/GameStateProgress.h"
#include "data/progress/LocalDeviceSettings.h"
#include "data/progress/ProgressLevelUp.h"
#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/staticdata/DirectoryTableTextLoader.h"
#include "services/staticdata/StaticDataProvider.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <typename T>
void ReadBack(Services::SaveLoadService& saveLoad, Engine::MemoryKeyValueStore& store, const std::string& text) {
    store.SetString(std::string(T::TypeName), text);
    std::optional<T> record = saveLoad.LoadProgress<T>();
    if (!record) return;
    std::string written = Engine::ToJson(*record);
    T again = Engine::FromJson<T>(written); // strict: throws, and so fails, on anything it would mend
    if (Engine::ToJson(again) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const Services::StaticDataProvider staticData{Services::DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)};
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::MemoryKeyValueStore store;
    Services::PersistantProgressService progress(staticData);
    Services::SaveLoadService saveLoad(progress, store);
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0: ReadBack<Data::GameStateProgress>(saveLoad, store, text); break;
    case 1: ReadBack<Data::ProgressResources>(saveLoad, store, text); break;
    case 2: ReadBack<Data::ProgressLevelUp>(saveLoad, store, text); break;
    case 3: ReadBack<Data::ShopProgress>(saveLoad, store, text); break;
    default: ReadBack<Data::LocalDeviceSettings>(saveLoad, store, text); break;
    }
    return 0;
}
