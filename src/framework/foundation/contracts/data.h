/*
 * Declares a store of typed values as interfaces; apart from one template, it has no code.
 * IDataService hands out properties by key, groups them by container and tag, and reports loading,
 * saving and deleting through events. When two versions of the data meet, it raises DataConflict,
 * whose listener picks a version through IDataConflict for all containers or through its
 * IDataContainerConflict entries one by one. Keys, tags, containers and profiles are plain
 * strings, so the compiler cannot catch a mix-up.
 */
#pragma once

#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/foundation/collections/smart_property.h"
#include "framework/foundation/service/core_service.h"

// The framework's optional store of saved values. No implementation ships with the game, which has its own.
namespace Quorvel::Data {

/// The values of one container, to look at only.
class IReadonlyDataContainer {
public:
    virtual ~IReadonlyDataContainer() = default;

    virtual bool IsInitialized() const = 0;
    // Not const, so a const container can be asked whether it is ready but not be made so.
    virtual void Initialize() = 0;
    // The caller must name the exact type: std::any_cast to long on a held int throws
    // std::bad_any_cast.
    virtual std::any GetPropertyValue(const std::string& key) const = 0;
};

/// Two versions of one container, of which one must be chosen.
class IDataContainerConflict {
public:
    virtual ~IDataContainerConflict() = default;

    virtual bool IsResolved() const = 0;
    virtual void UseCurrentData() = 0;
    virtual void UseAlternativeData() = 0;
    virtual void ConflictResolutionFailed() = 0;
    virtual IReadonlyDataContainer& GetCurrentReadOnlyDataContainer() = 0;
    virtual IReadonlyDataContainer& GetAlternativeReadOnlyDataContainer() = 0;
    virtual bool ProfileConflictExists(const std::string& profile) const = 0;
};

/// The conflicts of all containers, settled together.
class IDataConflict {
public:
    virtual ~IDataConflict() = default;

    virtual bool IsResolved() const = 0;
    // The vector is a copy, but its pointers lead to the conflicts themselves, so a choice made
    // through one is not lost with the vector.
    virtual std::vector<IDataContainerConflict*> DataContainersConflicts() const = 0;
    virtual void UseCurrentData() = 0;
    virtual void UseAlternativeData() = 0;
    virtual void ConflictResolutionFailed() = 0;
    // Needs a key, unlike the method of the same name in IDataContainerConflict, because this
    // conflict spans containers.
    virtual IReadonlyDataContainer& GetCurrentReadOnlyDataContainer(const std::string& container) = 0;
    virtual IReadonlyDataContainer& GetAlternativeReadOnlyDataContainer(const std::string& container) = 0;
};

/// How settling a conflict went.
class IDataConflictResolutionStatus {
public:
    virtual ~IDataConflictResolutionStatus() = default;

    virtual bool IsCoreRestartRequired() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual std::vector<std::string> ConflictingDataContainersKeys() const = 0;
    virtual bool IsDataContainerConflictResolutionSuccessful(const std::string& container) const = 0;
    virtual std::string GetDataContainerConflictResolutionError(const std::string& container) const = 0;
};

/// How a read or a write went.
class IDataOperationResult {
public:
    virtual ~IDataOperationResult() = default;

    virtual bool IsSuccess() const = 0;
    // The interface gives no code a meaning, so ask IsSuccess rather than compare with zero.
    virtual int ErrorCode() const = 0;
    virtual std::string ErrorDetails() const = 0;
};

/// One player's set of values.
class IProfile {
public:
    virtual ~IProfile() = default;

    virtual std::string Key() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
};

/// Whether a profile holds anything.
class IProfileState {
public:
    virtual ~IProfileState() = default;

    virtual std::string Key() const = 0;
    virtual bool IsEmpty() const = 0;
};

/// A container's key, its current and its alternative version, and what chooses the one or the other.
using DataConflictDelegate =
    base::Event<const std::string&, IReadonlyDataContainer&, IReadonlyDataContainer&, Callback, Callback>;

/// Observable values by key, kept in local or cloud containers. An empty container key means the default one.
class IDataService : public virtual IAsyncCoreService {
public:
    base::Event<const std::string&> WillInitializeContainer;
    // Initialization has no event for both outcomes, as saving has with SavingContainerFinished,
    // so a listener that waits for the end needs this one and the failure.
    base::Event<const std::string&> ContainerInitializationSucceeded;
    base::Event<const std::string&> ContainerInitializationFailed;
    base::Event<const std::string&> DataFormatError;
    base::Event<const std::string&> WillSaveContainer;
    base::Event<const std::string&> SavingContainerSucceeded;
    base::Event<const std::string&> SavingContainerFailed;
    base::Event<const std::string&> SavingContainerFinished;
    base::Event<const std::string&> PropertyCreated;
    // RemoveProperty and DeleteProperty are separate calls with separate events, so code that
    // tracks vanished keys must listen to both.
    base::Event<const std::string&> PropertyRemoved;
    base::Event<const std::string&> PropertyDeleted;
    base::Event<const std::string&> WillSaveProperty;
    base::Event<const std::string&> SavingPropertySucceeded;
    base::Event<const std::string&> SavingPropertyFailed;
    base::Event<const std::string&> SavingPropertyFinished;
    base::Event<const IDataOperationResult&> DataSaveError;
    // Passed without const, so that a listener can settle it by calling UseCurrentData or
    // UseAlternativeData.
    base::Event<IDataConflict&> DataConflict;
    base::Event<const IDataConflictResolutionStatus&> DataConflictResolutionFinished;
    // Both callbacks have the same type, so exchanging them compiles and picks the wrong version.
    DataConflictDelegate DataConflictLegacy;

    virtual std::string CurrentProfileKey() const = 0;
    virtual std::string DefaultContainerKey() const = 0;
    virtual std::string DefaultLocalContainerKey() const = 0;
    virtual std::string DefaultCloudContainerKey() const = 0;
    virtual std::string InternalContainerKey() const = 0;
    virtual bool IsResolvingConflict() const = 0;
    virtual bool IsContainerInitialized(const std::string& container) const = 0;
    virtual bool IsContainerInitializing(const std::string& container) const = 0;
    // The outcome comes through the callback, so a return from this call does not mean that the
    // container is ready.
    virtual void InitializeDataContainer(const std::string& container, ResultCallback finished) = 0;
    virtual void DeinitializeDataContainer(const std::string& container) = 0;

    /// Creates the property when it is missing, with the type and value of `defaultValue`.
    virtual ISmartProperty& GetProperty(const std::string& key, const std::any& defaultValue,
                                        const std::string& container, const std::string& tag) = 0;

    // Passing no default gives a value-initialised one, which is 0 when T is int. Name T for
    // texts, since a quoted literal as the default deduces const char* and not std::string.
    template <class T>
    SmartProperty<T>& GetProperty(const std::string& key, T defaultValue = {}) {
        // The default's type counts only when the property is created. If the key already holds
        // another type, such as int when T is float, the cast throws std::bad_cast. The empty
        // container key stands for the default container.
        return dynamic_cast<SmartProperty<T>&>(GetProperty(key, std::move(defaultValue), {}, {}));
    }

    virtual std::vector<ISmartProperty*> GetProperties(const std::string& tag) = 0;
    virtual ISmartProperty& GetTemporaryProperty(const std::string& key, const std::any& defaultValue) = 0;
    virtual void RemoveProperty(const std::string& key) = 0;
    virtual void DeleteProperty(const std::string& key) = 0;
    // Takes a tag where DeleteProperty takes a key; the names differ only in their ending and both
    // accept any string.
    virtual void DeleteProperties(const std::string& tag) = 0;
    virtual void DeletePropertyAndSave(const std::string& key) = 0;
    virtual void DeletePropertiesAndSave(const std::string& tag) = 0;
    virtual void DeletePropertyAndSaveImmediately(const std::string& key) = 0;
    virtual void DeletePropertiesAndSaveImmediately(const std::string& tag) = 0;
    virtual void DeletePropertyWithoutSave(const std::string& key) = 0;
    virtual void DeletePropertiesWithoutSave(const std::string& tag) = 0;
    virtual bool ContainsPropertyKey(const std::string& key) const = 0;
    virtual std::type_index GetPropertyType(const std::string& key) const = 0;
    virtual std::type_index GetPropertyValueType(const std::string& key) const = 0;
    // The held type is that of the argument: 5 arrives as int, and a quoted literal as const
    // char*, not as std::string.
    virtual void SetPropertyValue(const std::string& key, const std::any& value) = 0;

    virtual bool IsPersistanceSupported(std::type_index type) const = 0;
    virtual bool IsContainerAvailable(const std::string& container) const = 0;
    virtual bool HasContainer(const std::string& container) const = 0;
    virtual bool CanSave(const std::string& container) const = 0;
    // Returns nothing, here as in the other saves; the outcome has to be taken from the saving
    // events.
    virtual void SaveAll() = 0;
    virtual void SaveAllImmediately() = 0;
    virtual void Save(const std::string& container) = 0;
    virtual void SaveImmediately(const std::string& container) = 0;
    virtual void SaveProperty(const std::string& key) = 0;
    virtual void SavePropertyImmediately(const std::string& key) = 0;
    virtual void MoveProperties(const std::string& fromContainer, const std::string& toContainer) = 0;

    virtual void SwitchProfile(const std::string& profile) = 0;
    virtual IProfileState* GetProfileState(const std::string& profile) const = 0;
    virtual std::vector<IProfileState*> GetProfilesStates() const = 0;
    virtual void ClearProfileData(const std::string& profile) = 0;
    virtual std::vector<std::string> GetProfilesKeys() const = 0;
    // May be null by its type, unlike what GetProperty returns.
    virtual IProfile* GetProfile(const std::string& profile) const = 0;
    virtual std::vector<IProfile*> GetProfiles() const = 0;

    virtual void ClearAllAndQuit() = 0;
    virtual void ClearAndQuit(const std::string& container) = 0;
    virtual void ClearAllAndReinitialize() = 0;
    virtual void ClearAndReinitialize(const std::string& container) = 0;
    virtual void ClearAll() = 0;
    // An empty key means the default container, so Clear with an empty string is not ClearAll.
    virtual void Clear(const std::string& container) = 0;
    virtual bool IsDataFormatCorrect(const std::string& container) const = 0;
};

using IDataModule = IDataService;

}  // namespace Quorvel::Data
