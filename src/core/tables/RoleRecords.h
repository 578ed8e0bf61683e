// Motorbikes with their upgrades, and riders. Lengths are design pixels; names and descriptions are text keys.
#pragma once

#include "core/base/DateTime.h"
#include "engine/base/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace cliffhop {

/// The four values by which motorbikes and riders differ.
struct Abilities {
    int speed = 0;
    int acceleration = 0;
    int technic = 0;
    int grip = 0;
};

/// One level of one part.
struct KvMotorUpgradeData {
    int level = 0;
    Abilities gain;
    std::string consumables; ///< "code,count,jewels for a missing one" joined by "|".
    int needCoins = 0;
    int needJewels = 0;
    int needMinutes = 0;
};

/// One upgradable part of a motorbike.
struct KvMotorUpgradeType {
    /// The level that is being built, or 0. Saved.
    int getCurUpgradeLevel() const { return upgradeLevel_; }
    void setCurUpgradeLevel(int value) { upgradeLevel_ = value; }
    /// The installed level. Saved.
    int getCurLevel() const { return level_; }
    void setCurLevel(int value) { level_ = value; }
    /// When the building began. Saved.
    Timestamp getCurUpgradeTime() const { return upgradeTime_; }
    void setCurUpgradeTime(Timestamp value) { upgradeTime_ = value; }

    int typeIndex = 0; ///< From 1.
    std::vector<KvMotorUpgradeData> levels;

private:
    int upgradeLevel_ = 0;
    int level_ = 0;
    Timestamp upgradeTime_ = 0;
};

/// A wheel's shock absorber. The table's elements begin with "f_" for the front and "b_" for the back.
struct ShockAbsorber {
    std::string picture;  ///< front_abs_img, back_abs_img
    Vec2 box;             ///< front_abs_box, back_abs_box
    Vec2 fixPosition;     ///< fix_pos
    Vec2 vector;          ///< abs_vec
    float length = 0;     ///< abs_len
    Vec2 bodyAnchorA;     ///< bd_abs_la
    Vec2 bodyAnchorB;     ///< bd_abs_lb
    Vec2 wheelAnchor;     ///< abs_whl_la
    float upperLimit = 0; ///< abs_up_val
    float lowerLimit = 0; ///< abs_low_val
};

/// Where the rider is held, and by what length: ctl_pos_… and ctl_len_….
struct RiderControl {
    Vec2 position;
    float length = 0;
};

/// Which levels KvMotorModel::setMotorVal() adds.
enum class UpgradeLevels { OnlyThat = 0, UpToThat = 1 };

struct KvMotorModel {
    static constexpr int kUnlockWithCoins = 2;
    static constexpr int kUnlockWithJewels = 3;

    /// Adds the gains of a part's levels to the current values.
    void setMotorVal(int typeIndex, int level, UpgradeLevels which);
    bool isLocked() const { return unlocked_ < 0; }

    /// Below 0 locked. Saved.
    int getIsUnlocked() const { return unlocked_; }
    void setIsUnlocked(int value) { unlocked_ = value; }
    /// The part that the garage shows. Saved.
    int getCurSelectedType() const { return selectedType_; }
    void setCurSelectedType(int value) { selectedType_ = value; }

    /// The base values plus the installed upgrades.
    const Abilities& current() const { return current_; }
    int getCurMaxSpeed() const { return current_.speed; }
    void setCurMaxSpeed(int value) { current_.speed = value; }
    int getCurAccSpeed() const { return current_.acceleration; }
    void setCurAccSpeed(int value) { current_.acceleration = value; }
    int getCurTechnic() const { return current_.technic; }
    void setCurTechnic(int value) { current_.technic = value; }
    int getCurGrip() const { return current_.grip; }
    void setCurGrip(int value) { current_.grip = value; }

    int id = 0;
    std::string name;
    std::string description;
    std::string picture;      ///< motor_img, a file
    std::string smallPicture; ///< small_img, a frame
    std::string resFile;
    int motorType = 0;
    int unlockType = 0;
    int unlockPrice = 0;
    Abilities base;    ///< bv_…
    Abilities maximum; ///< mv_…
    std::vector<KvMotorUpgradeType> upgradeTypes;

    std::string bodyPicture;
    std::array<Vec2, 4> bodyShape;
    Vec2 loadPosition;
    float loadDensity = 0;
    std::string wheelPicture;
    float wheelRadius = 0;
    ShockAbsorber front;
    ShockAbsorber back;

    Vec2 feetPosition;
    Vec2 handPosition;
    RiderControl controlOrigin;
    RiderControl controlFront;
    RiderControl controlBack;

    std::string flamePicture; ///< A pattern with %d.
    short flameFrames = 0;
    Vec2 flamePosition;
    float flameDirection = 0;

private:
    int unlocked_ = -1;
    int selectedType_ = 1;
    Abilities current_;
};

struct KvRiderModel {
    static constexpr int kUnlockWithCoins = 1;
    static constexpr int kUnlockWithJewels = 2;

    bool isLocked() const { return unlocked_ < 0; }

    /// Below 0 locked. Saved.
    int getIsUnlocked() const { return unlocked_; }
    void setIsUnlocked(int value) { unlocked_ = value; }

    int id = 0;
    std::string name;
    std::string description;
    std::string picture;     ///< rider_img
    std::string fullPicture; ///< A file, without its ".png".
    std::string smallPicture;
    std::string facePicture;
    std::string resFile;
    int unlockType = 0;
    int unlockPrice = 0;
    Abilities base; ///< Added to the motorbike's.

    std::string headPicture; ///< A pattern with %d, like deadHeadPicture.
    short headFrames = 0;
    std::string deadHeadPicture;
    short deadHeadFrames = 0;
    std::string thighPicture;
    std::string calfPicture;
    std::string bodyPicture;
    std::string humerusPicture;
    std::string forearmPicture;

private:
    int unlocked_ = -1;
};

} // namespace cliffhop
