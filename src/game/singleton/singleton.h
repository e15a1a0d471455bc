#pragma once

#include "base/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

/// A component that everyone reaches through its type `T`. The latest one created is the instance.
/// A class that overrides `OnCreate` calls its base's first.
template <class T>
class StaticInstance : public engine::Component {
public:
    /// Empty before one is created and after it is destroyed.
    static engine::Ref<T> Instance() { return base::Static<Registration>().instance; }

protected:
    void OnCreate() override { base::Static<Registration>().instance = static_cast<T*>(this); }

private:
    struct Registration {
        engine::Ref<T> instance;
    };
};

/// A static instance whose first object stays: a second one destroys its own node.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void OnCreate() override {
        if (this->Instance()) {
            this->GetNode().Destroy();
        } else {
            StaticInstance<T>::OnCreate();
        }
    }
};

/// A singleton that lasts for the whole run, because it leaves the tree it was built in.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        this->GetNode().SetParent(nullptr);
    }
};

}  // namespace game
