#include "menus/garage/KvRiderInfoBox.h"

#include "menus/garage/Showroom.h"

namespace cliffhop {
namespace {

/// How far below the top row's place each row stands, by the number of rows.
constexpr float kRowDrops[][kAbilityRows.size()] = {{}, {35}, {17, 53}, {0, 35, 70}, {-4, 22, 48, 74}};

Ref<Node> bonusRow(std::string_view name, int bonus) {
    auto caption = sprite(formatText("rs_rider_%s.png", name), {.anchor = anchor::kLeft});
    caption->add(bonusFigures(bonus, {.anchor = anchor::kLeft, .scale = 0.9f, .color = {166, 255, 128}}),
                 {caption->width(), caption->height() / 2});
    return caption;
}

} // namespace

KvRiderInfoBox::KvRiderInfoBox() : background_(add(sprite("rs_select_box_bg.png"))) {}

void KvRiderInfoBox::initRiderInfoBox(const KvRiderModel& rider) {
    std::vector<Ref<Node>> rows;
    for (const auto& [name, value] : kAbilityRows) {
        if (rider.base.*value > 0)
            rows.push_back(bonusRow(name, rider.base.*value));
    }

    const Size card = background_->size();
    const Vec2 top{card.width / 2 - 85, card.height - 80};
    for (std::size_t row = 0; row < rows.size(); ++row)
        background_->add(rows[row], top - Vec2{0, kRowDrops[rows.size()][row]});
    background_->add(labelIn("riderName.fnt", tr(rider.name), {.maxWidth = card.width - 40}), {card.width / 2, 115});
}

} // namespace cliffhop
