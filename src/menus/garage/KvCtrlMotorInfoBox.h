// A motorbike's abilities in the garage: for each a number and a bar, with a preview of what an upgrade would add.
// It is centred on its position.
#pragma once

#include "menus/garage/Showroom.h"

namespace cliffhop {

/// The board of the abilities and of the upgrade panel. Both reach below its picture, onto a foot that it carries.
Ref<Sprite> depotBoard();

class KvCtrlMotorInfoBox : public Node {
public:
    KvCtrlMotorInfoBox() { initCtl(); }
    static Ref<KvCtrlMotorInfoBox> create() { return make<KvCtrlMotorInfoBox>(); }

    void updateCurMotorInfo(const KvMotorModel& motor);
    /// Previews the part's next level; a fully upgraded part clears the preview.
    void updateNextLevelInfo(const KvMotorModel& motor, const KvMotorUpgradeType& part);

private:
    struct Row {
        int Abilities::*ability;
        ProgressBar* previewBar;
        ProgressBar* currentBar;
        BitmapLabel* value;
        BitmapLabel* preview;
    };

    void initCtl();

    std::vector<Row> rows_;
};

} // namespace cliffhop
