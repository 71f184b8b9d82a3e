#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace duskrun {

/// A manager or screen of which a scene has one, reached through `T::Inst`. A second one removes itself.
template <class T>
class SingletonComponent : public Component {
public:
    static inline Ref<T> Inst;
    static Ref<T> Ins() { return Inst; }

    void OnCreate() final {
        if (!Inst) {
            Inst = static_cast<T*>(this);
            OnSingletonAwake();
        } else if (Inst.Id() == Id()) {
            LogError("SingletonComponent:既に作られています。同じコンポーネントが２つあるかも？: {}", ToString());
        } else {
            LogWarning("SingletonComponent:同じクラスのインスタンスが複数あるので新しいほうを削除します。:{}",
                       ToString());
            GetNode().Destroy();
        }
    }

    void OnDestroy() final {
        OnSingletonDestroy();
        if (Inst.Id() == Id()) Inst = nullptr;
    }

protected:
    /// The creation hook, for the registered instance only.
    virtual void OnSingletonAwake() = 0;
    /// The destruction hook, also for an instance that was turned away.
    virtual void OnSingletonDestroy() {}
};

/// A singleton that stays through scene loads. A second one switches its object off.
template <class T>
class PersistentSingletonComponent : public Component {
public:
    static inline Ref<T> Inst;

    void OnCreate() final {
        if (Inst) return GetNode().SetActive(false);
        Inst = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
        OnPersistentAwake();
    }

    void OnDestroy() final { OnSingletonDestroy(); }

protected:
    virtual void OnPersistentAwake() = 0;
    virtual void OnSingletonDestroy() {}
};

/// Finds the scene's `T` when it is first asked for, and remembers it.
template <class T>
class QXSingleton {
public:
    /// Searches only until it has found one: after that one's destruction the answer stays absent.
    static Ref<T> Inst() { return stored_.Id() == ObjectId{} ? Inflate() : stored_; }
    static bool Exists() { return static_cast<bool>(stored_); }

    static Ref<T> Inflate() {
        if (!stored_) stored_ = FindObjectOfType<T>(true);
        return stored_;
    }

private:
    static inline Ref<T> stored_;
};

/// For a component that is there whenever it is needed: the scene's own, or else one made from the template
/// "QXAutoSingleton/" + its class name. Throws when there is neither.
template <class T>
class IQXSingleton_Resources {
public:
    virtual ~IQXSingleton_Resources() = default;

    static Ref<T> Inst() { return Inflate(); }

    static Ref<T> Inflate() {
        if (stored_) return stored_;
        stored_ = FindObjectOfType<T>(true);
        if (!stored_) {
            Node& made = Instantiate(Templates::Get("QXAutoSingleton/" + TypeName(typeid(T))));
            stored_ = made.GetComponent<T>();
            made.SetName(Stored().SingletonName());
        }
        if (Stored().Option_KeepAcrossScenes()) stored_->GetNode().KeepAcrossScenes();
        Stored().OnInflateSuccess();
        return stored_;
    }

protected:
    virtual std::string SingletonName() const { return TypeName(typeid(T)) + " (AutoSingleton)"; }
    virtual bool Option_KeepAcrossScenes() const { return true; }
    virtual void OnInflateSuccess() {}

private:
    static IQXSingleton_Resources& Stored() { return *stored_; }

    static inline Ref<T> stored_;
};

}  // namespace duskrun
