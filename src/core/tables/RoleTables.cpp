// The readers of the motorbikes and of the riders.
#include "core/tables/GameTables.h"
#include "core/tables/TableReaders.h"
#include "core/tables/TableRow.h"

#include <algorithm>

namespace cliffhop {
namespace {

// The add_ entries have a third part because their targets lie one struct deeper: first the member
// gain, then the value inside it. The consumables stay one text here and are not split.
void parseUpgrade(const TableElement& row, KvMotorUpgradeData& upgrade) {
    // The names have to match the spelling in the data file, need_diamod included; changing one
    // here alone would cut the member off from its element.
    static const Field<KvMotorUpgradeData> kFields[] = {
        {"upindex", &KvMotorUpgradeData::level},
        {"add_speed", &KvMotorUpgradeData::gain, &Abilities::speed},
        {"add_acc", &KvMotorUpgradeData::gain, &Abilities::acceleration},
        {"add_technic", &KvMotorUpgradeData::gain, &Abilities::technic},
        {"add_grip", &KvMotorUpgradeData::gain, &Abilities::grip},
        {"consumables", &KvMotorUpgradeData::consumables},
        {"need_coins", &KvMotorUpgradeData::needCoins},
        {"need_diamod", &KvMotorUpgradeData::needJewels},
        {"need_time", &KvMotorUpgradeData::needMinutes},
    };
    readFields(row, upgrade, kFields);
}

// type_index is only stored. setMotorVal() finds a part by its place in the list, taking typeIndex
// 1 as the first, so the types have to stand in the file in the order of their index, from 1 and
// without gaps.
void parseUpgradeType(const TableElement& row, KvMotorUpgradeType& type) {
    static const Field<KvMotorUpgradeType> kFields[] = {
        {"type_index", &KvMotorUpgradeType::typeIndex},
        {"upgrade_datas", "upgrade", &KvMotorUpgradeType::levels, parseUpgrade},
    };
    readFields(row, type, kFields);
}

/// Points joined by "|". The last one fills the corners that remain; a piece that is no point ends the shape.
void parseBodyShape(const TableElement& element, KvMotorModel& motor) {
    const auto pieces = splitText(getNodeText(element), '|');
    // Testing for an empty list before the body runs matters, because pieces.size() - 1 would wrap
    // around to a huge number. The loop ends at the four corners of the shape, so further pieces
    // are ignored.
    for (std::size_t corner = 0; corner < motor.bodyShape.size() && !pieces.empty(); ++corner) {
        // With two pieces, corners 0 and 1 take their own and corners 2 and 3 both take piece 1,
        // as min(2, 1) and min(3, 1) give 1. A single piece puts all four corners on one point.
        const std::string_view piece = pieces[std::min(corner, pieces.size() - 1)];
        // A piece without a comma stops the loop, and the corners from there on keep the values
        // they had. In "1,2|x|5,6" only corner 0 is set, and the good third piece is never
        // reached.
        if (piece.find(',') == std::string_view::npos)
            break;
        motor.bodyShape[corner] = getPointByStr(piece);
    }
}

// Fills one motorbike, from the garage texts to the measures of its body, wheels and flame. The
// unlocked mark and the selected part have no entry because they are saved: a motorbike starts
// locked, at -1, with part 1 selected. The current values are not set here either;
// getMotorModelDatas() does that afterwards.
void parseMotorModelNodeData(const TableElement& row, KvMotorModel& motor) {
    // Front and back share the struct ShockAbsorber, and the three control positions share
    // RiderControl, so the second part of an entry picks the side and the third the value. A new
    // value for both sides needs two entries, such as f_abs_len and b_abs_len.
    static const Field<KvMotorModel> kFields[] = {
        {"motor_id", &KvMotorModel::id},
        {"motor_name", &KvMotorModel::name},
        {"motor_info", &KvMotorModel::description},
        {"motor_img", &KvMotorModel::picture},
        {"small_img", &KvMotorModel::smallPicture},
        {"res_file", &KvMotorModel::resFile},
        {"motor_type", &KvMotorModel::motorType},
        {"unLockedType", &KvMotorModel::unlockType},
        {"unLockedNum", &KvMotorModel::unlockPrice},
        {"bv_maxspeed", &KvMotorModel::base, &Abilities::speed},
        {"bv_accspeed", &KvMotorModel::base, &Abilities::acceleration},
        {"bv_technic", &KvMotorModel::base, &Abilities::technic},
        {"bv_grip", &KvMotorModel::base, &Abilities::grip},
        {"mv_maxspeed", &KvMotorModel::maximum, &Abilities::speed},
        {"mv_accspeed", &KvMotorModel::maximum, &Abilities::acceleration},
        {"mv_technic", &KvMotorModel::maximum, &Abilities::technic},
        {"mv_grip", &KvMotorModel::maximum, &Abilities::grip},
        {"upgrade_infos", "type", &KvMotorModel::upgradeTypes, parseUpgradeType},
        {"body_img", &KvMotorModel::bodyPicture},
        {"body_shape", parseBodyShape},
        {"load_pos", &KvMotorModel::loadPosition},
        {"load_density", &KvMotorModel::loadDensity},
        {"wheel_img", &KvMotorModel::wheelPicture},
        {"wheel_radius", &KvMotorModel::wheelRadius},
        {"front_abs_img", &KvMotorModel::front, &ShockAbsorber::picture},
        {"front_abs_box", &KvMotorModel::front, &ShockAbsorber::box},
        {"f_fix_pos", &KvMotorModel::front, &ShockAbsorber::fixPosition},
        {"f_abs_vec", &KvMotorModel::front, &ShockAbsorber::vector},
        {"f_abs_len", &KvMotorModel::front, &ShockAbsorber::length},
        {"f_bd_abs_la", &KvMotorModel::front, &ShockAbsorber::bodyAnchorA},
        {"f_bd_abs_lb", &KvMotorModel::front, &ShockAbsorber::bodyAnchorB},
        {"f_abs_whl_la", &KvMotorModel::front, &ShockAbsorber::wheelAnchor},
        {"f_abs_up_val", &KvMotorModel::front, &ShockAbsorber::upperLimit},
        {"f_abs_low_val", &KvMotorModel::front, &ShockAbsorber::lowerLimit},
        {"back_abs_img", &KvMotorModel::back, &ShockAbsorber::picture},
        {"back_abs_box", &KvMotorModel::back, &ShockAbsorber::box},
        {"b_fix_pos", &KvMotorModel::back, &ShockAbsorber::fixPosition},
        {"b_abs_vec", &KvMotorModel::back, &ShockAbsorber::vector},
        {"b_abs_len", &KvMotorModel::back, &ShockAbsorber::length},
        {"b_bd_abs_la", &KvMotorModel::back, &ShockAbsorber::bodyAnchorA},
        {"b_bd_abs_lb", &KvMotorModel::back, &ShockAbsorber::bodyAnchorB},
        {"b_abs_whl_la", &KvMotorModel::back, &ShockAbsorber::wheelAnchor},
        {"b_abs_up_val", &KvMotorModel::back, &ShockAbsorber::upperLimit},
        {"b_abs_low_val", &KvMotorModel::back, &ShockAbsorber::lowerLimit},
        {"ride_pos_feet", &KvMotorModel::feetPosition},
        {"ride_pos_hand", &KvMotorModel::handPosition},
        {"ctl_pos_origin", &KvMotorModel::controlOrigin, &RiderControl::position},
        {"ctl_len_org", &KvMotorModel::controlOrigin, &RiderControl::length},
        {"ctl_pos_f", &KvMotorModel::controlFront, &RiderControl::position},
        {"ctl_len_f", &KvMotorModel::controlFront, &RiderControl::length},
        {"ctl_pos_b", &KvMotorModel::controlBack, &RiderControl::position},
        {"ctl_len_b", &KvMotorModel::controlBack, &RiderControl::length},
        {"flame_img", &KvMotorModel::flamePicture},
        {"flame_frames", &KvMotorModel::flameFrames},
        {"flame_pos", &KvMotorModel::flamePosition},
        {"flame_dir", &KvMotorModel::flameDirection},
    };
    readFields(row, motor, kFields);
}

// unLockedType is stored as a plain number, and its meaning differs from a motorbike's: 2 is
// kUnlockWithJewels for a rider but kUnlockWithCoins for a motorbike. Compare it with the
// constants of KvRiderModel only.
void parseRiderModelNodeData(const TableElement& row, KvRiderModel& rider) {
    static const Field<KvRiderModel> kFields[] = {
        {"rider_id", &KvRiderModel::id},
        {"rider_name", &KvRiderModel::name},
        {"rider_info", &KvRiderModel::description},
        {"rider_img", &KvRiderModel::picture},
        {"full_img", &KvRiderModel::fullPicture},
        {"small_img", &KvRiderModel::smallPicture},
        {"face_img", &KvRiderModel::facePicture},
        {"res_file", &KvRiderModel::resFile},
        {"unLockedType", &KvRiderModel::unlockType},
        {"unLockedNum", &KvRiderModel::unlockPrice},
        {"bv_maxspeed", &KvRiderModel::base, &Abilities::speed},
        {"bv_accspeed", &KvRiderModel::base, &Abilities::acceleration},
        {"bv_technic", &KvRiderModel::base, &Abilities::technic},
        {"bv_grip", &KvRiderModel::base, &Abilities::grip},
        {"head_img", &KvRiderModel::headPicture},
        {"head_frames", &KvRiderModel::headFrames},
        {"head_dead_img", &KvRiderModel::deadHeadPicture},
        {"head_dead_frames", &KvRiderModel::deadHeadFrames},
        {"thigh_img", &KvRiderModel::thighPicture},
        {"calf_img", &KvRiderModel::calfPicture},
        {"body_img", &KvRiderModel::bodyPicture},
        {"humerus_img", &KvRiderModel::humerusPicture},
        {"forearm_img", &KvRiderModel::forearmPicture},
    };
    readFields(row, rider, kFields);
}

} // namespace

void getMotorModelDatas() {
    // The reader is wrapped so that each motorbike gets its current values as soon as its row is
    // read. The copying has to follow parseMotorModelNodeData(), since before it the base values
    // are still 0.
    readTable("motors.dat", "motor_info", tables().motors, [](const TableElement& row, KvMotorModel& motor) {
        parseMotorModelNodeData(row, motor);
        // The current values start at the base, and setMotorVal() later adds the upgrades on top.
        // With a base speed of 60 and an installed level that gains 5, the current speed becomes
        // 65; without this copy it would be 5.
        motor.setCurMaxSpeed(motor.base.speed);
        motor.setCurAccSpeed(motor.base.acceleration);
        motor.setCurTechnic(motor.base.technic);
        motor.setCurGrip(motor.base.grip);
    });
}

// Riders need no step after reading: they have no upgrades and no current values, only a base that
// is added to the motorbike's.
void getRiderModelDatas() {
    readTable("riders.dat", "rider_info", tables().riders, parseRiderModelNodeData);
}

} // namespace cliffhop
