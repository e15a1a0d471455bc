#pragma once

namespace game {

/// Something that keeps its state in the save.
class ISavable {
public:
    /// Puts the state into the save's record; with `force` the file is written at once.
    virtual void SaveData(bool force) = 0;

protected:
    ~ISavable() = default;
};

}  // namespace game
