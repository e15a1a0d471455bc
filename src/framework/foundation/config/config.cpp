#include "framework/foundation/config/config.h"

#include "base/log.h"
#include "framework/foundation/config/live_update.h"
#include "framework/foundation/json/json_deserializer.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Config {
namespace {

using namespace Serialization::Json;

std::shared_ptr<void> MakeDefault(const Shape& shape) {
    return std::get<ObjectShape>(shape.kind).makeDefault();
}

std::shared_ptr<void> ReadOrDefault(const PropertyTree& subtree, const Shape& shape) {
    try {
        auto object = MakeDefault(shape);
        JsonDeserializer().Fill({object.get(), &shape}, subtree);
        return object;
    } catch (const std::exception& error) {
        Log::ErrorFormat("Json deserialization exception.\n{0}", base::Describe(error));
        return MakeDefault(shape);
    }
}

}  // namespace

std::shared_ptr<void> Config::GetSection(const std::string& key, const Shape& shape) {
    const Ptr subtree = GetPropertyTree(key);
    return subtree ? GetObjectFor(subtree, shape) : CreateDefaultConfigInstance(key, shape);
}

std::shared_ptr<void> Config::GetObjectFor(const Ptr& subtree, const Shape& shape) {
    const Section cached = deserializedObjects[subtree];
    if (cached.shape == &shape) return cached.object;
    if (cached.shape) {
        Log::ErrorFormat(
            "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). This "
            "error might be caused because an incorrect type or property tree key was selected for getting a "
            "deserialized property tree from Config.",
            base::TypeName(shape.type), base::TypeName(cached.shape->type));
    }
    return (deserializedObjects[subtree] = {&shape, ReadOrDefault(*subtree, shape)}).object;
}

std::shared_ptr<void> Config::CreateDefaultConfigInstance(const std::string& key, const Shape& shape) {
    if (defaultObjects[key].shape != &shape) {
        Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
        defaultObjects.Set(key, {&shape, MakeDefault(shape)});
    }
    return defaultObjects.At(key).object;
}

void Config::Update(const PropertyTree& patch) {
    PropertyTree::Update(patch);
    for (const auto& [key, sectionPatch] : patch.PropertyTrees()) {
        const Ptr* subtree = PropertyTrees().Find(key);
        const auto cached = subtree ? deserializedObjects.find(*subtree) : deserializedObjects.end();
        if (cached == deserializedObjects.end() || !cached->second.object) continue;

        // One section's failing listener must not leave the others behind their trees.
        const Section section = cached->second;
        base::Guarded([&] { UpdateContents({section.object.get(), section.shape}, *sectionPatch); });
    }
}

void Config::ClearWeakReferences() {
    deserializedObjects.clear();
    defaultObjects.clear();
    watcher.reset();
}

void Config::OnObjectChanged() {
    PropertyTree::OnObjectChanged();
    if (const auto live = watcher.lock()) live->OwnerPropertyTreeUpdated();
}

}  // namespace Quorvel::Config
