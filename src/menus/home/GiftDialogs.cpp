/*
 * Fills the shared dialog with the pictures of a gift and leaves the giving to whoever receives
 * the answer. Both entry points load their sheet first, open the dialog with a close and a take
 * button, and add pictures to the content node they get back. The seven-day dialog has two
 * layouts: today's gift beside a teaser for a later one, or the last gift alone in the middle.
 * What today's gift is comes from sevenDayGift(), while the teaser and the last gift are fixed
 * here.
 */
#include "menus/home/GiftDialogs.h"

#include "core/app/GameApp.h"
#include "core/base/ItemCommand.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "menus/home/HomeRules.h"

namespace cliffhop {
namespace {

// Both days must agree with sevenDayGift(), which counts the gifts already had: its case 2 is day
// 3, the rider, and its case 6 is day 7, the motorbike.
constexpr int kRiderDay = 3;
constexpr int kLastDay = 7;

Vec2 byLanguage(Vec2 english, Vec2 chinese, Vec2 japanese) {
    switch (states().getCurLanguage()) {
    case Language::Chinese: return chinese;
    case Language::Japanese: return japanese;
    default: return english;
    }
}

Ref<Node> countLabel(int count, const Look& look) {
    return figures(kNum56, formatText(";%d", count), look);
}

// The codes are the first numbers in the item commands of sevenDayGift(); its code 1 gets the
// default picture. A new code there needs a case here, or it will show that picture too.
std::string_view itemFrame(int code) {
    switch (code) {
    case 10: return "7day_cl_1.png";
    case 11: return "7day_ls_1.png";
    case 15: return "7day_cl.png";
    case 16: return "7day_ls.png";
    case 17: return "7day_zc.png";
    default: return "7day_zs.png";
    }
}

Ref<Node> dayHeading(int day) {
    const auto heading = localSprite("7day_tip2");
    const Vec2 place = byLanguage({253, 14}, {148, 14}, {28, 12});
    heading->add(figures(kNum24Wide, std::to_string(day)), place);
    // Only in the other languages is the word for day a picture of its own, singular on day 1,
    // starting 12 to the right of the number's place.
    if (const Language language = states().getCurLanguage();
        language != Language::Chinese && language != Language::Japanese) {
        const auto word = day == 1 ? "7day_tip2_wd_day.png" : "7day_tip2_wd_days.png";
        heading->add(sprite(word, {.anchor = anchor::kLeft}), place + Vec2{12, 0});
    }
    return heading;
}

/// Side by side about `middle`, each over its count.
void addItems(Node& content, const std::vector<ItemAmount>& items, Vec2 middle) {
    const auto count = static_cast<float>(items.size());
    // The items share a width of 300: two stand 75 to the left and right of the middle, three
    // stand at -100, 0 and 100. Several items also get smaller counts, set closer beneath them.
    const float spacing = 300 / count;
    Vec2 place = middle - Vec2{spacing * (count - 1) / 2, 0};
    for (const ItemAmount& item : items) {
        content.add(sprite(itemFrame(item.code)), place + Vec2{0, 10});
        content.add(countLabel(item.count, {.scale = count > 1 ? 0.7f : 1}), place - Vec2{0, count > 1 ? 68.0f : 92});
        place.x += spacing;
    }
}

void addTodaysGift(Node& content, int day) {
    constexpr Vec2 kPlace{-170, 20};
    content.add(sprite("7day_gq.png"), kPlace);
    // sevenDayGift() wants the gifts had before today, so day 3 asks for 2 and gets the rider. Any
    // role is drawn with the rider's picture, which holds while the motorbike comes on the last
    // day, where this is not called.
    if (const Gift gift = sevenDayGift(day - 1); gift.role)
        content.add(sprite("7day_man1.png"), kPlace - Vec2{0, 24});
    else
        addItems(content, parseItemCommand(gift.items), kPlace);
    content.add(dayHeading(day), {-170, 150});
}

/// The next rider or motorbike to come, and its day.
void addTeaser(Node& content, int day) {
    constexpr Vec2 kPlace{180, -40};
    // Days 1 and 2 promise the rider of day 3. On day 3 he is today's gift, so from then on the
    // motorbike of day 7 is promised.
    const bool riderIsNext = day < kRiderDay;
    if (riderIsNext) {
        content.add(sprite("7day_man.png", {.rotation = -10}), kPlace);
    } else {
        // The motorbike is a child of its base and so tilts with it.
        Node& base = *content.add(sprite("7day_moto_db.png", {.rotation = 10}), kPlace);
        base.add(sprite("7day_moto.png", {.scale = 0.8f}), base.size().center());
    }
    content.add(localSprite("7day_tip1"), {180, 155})
        ->add(figures(kNum24Wide, std::to_string(riderIsNext ? kRiderDay : kLastDay), {.color = {247, 250, 13}}),
              byLanguage({107, 46}, {86, 30}, {20, 44}));
}

void addTwinklingStar(Node& frame) {
    const auto random = [](float low, float high) {
        return static_cast<float>(GameApp::getRandomInt(static_cast<int>(low), static_cast<int>(high)));
    };
    // The random numbers are whole, so the scale is drawn in hundredths, from about 0.3 to 1. A
    // star of scale 0.5 takes half a second to dim and half a second to brighten.
    const Look look{.scale = random(30, 100) / 100, .rotation = random(0, 360)};
    const Vec2 place{random(0, frame.width()), random(30, frame.height() - 30)};
    const float beat = look.scale; // Stars of different sizes then twinkle out of step.
    frame.add(sprite("7day_star.png", look), place)->run(repeatForever(sequence(fadeTo(beat, 60), fadeIn(beat))));
}

void addLastGift(Node& content) {
    constexpr Vec2 kPlace{0, 20};
    content.add(sprite("7day_party.png"), {-280, -10});
    content.add(sprite("7day_party.png"), {280, -10})->setFlippedX(true);
    Node& frame = *content.add(sprite("7day_gq.png"), kPlace);
    for (int star = 0; star < 12; ++star)
        addTwinklingStar(frame);
    content.add(sprite("7day_moto.png"), kPlace - Vec2{0, 20});
    content.add(dayHeading(kLastDay), {0, 150});
}

} // namespace

void showSevenDayDialog(KvCommonDlgs& dialog, int giftsGiven) {
    frames().addSheet(kSevenDaySheet);
    // Six gifts given make this day 7, which has the layout without a teaser and the take button
    // in the middle. Earlier days put the button under today's gift, at the same x of -170.
    const int day = giftsGiven + 1;
    const Vec2 takePlace = day >= kLastDay ? Vec2{0, -180} : Vec2{-170, -190};
    Node& content = dialog.showCustomDlg(DlgBackground::Wide,
                                         {KvCustomDlgCmd::named("dialog_btn_close", KvCommonDlgs::kNo, {360, 260}),
                                          KvCustomDlgCmd::named("dialog_btn_blank", KvCommonDlgs::kYes, takePlace)},
                                         Ask::SevenDayGift);
    // The take button's own picture is blank; its caption is a separate localized sprite laid over
    // it, so the two share takePlace.
    content.add(localSprite("7day_title"), {0, 240});
    content.add(localSprite("7day_txt_get"), takePlace + Vec2{0, 3});
    if (day >= kLastDay) {
        addLastGift(content);
    } else {
        addTodaysGift(content, day);
        addTeaser(content, day);
    }
}

void showEventDialog(KvCommonDlgs& dialog) {
    frames().addSheet(kEventSheet);
    constexpr Vec2 kGetPlace{-25, -170};
    Node& content = dialog.showCustomDlg(DlgBackground::Event,
                                         {{"active_close.png", "", KvCommonDlgs::kNo, {232, 135}},
                                          {"active_btn_get.png", "", KvCommonDlgs::kYes, kGetPlace}},
                                         Ask::EventGift);
    content.add(localSprite("active_btn_txt"), kGetPlace + Vec2{0, 3});
    content.add(sprite("active_tip.png"), {-30, 65});
    content.add(localSprite("active_txt"), {-20, 70});

    // The amount shown is the constant itself, so the picture follows a change of
    // kEventGiftJewels. Its left edge is fixed to the right edge of the jewels, and more digits
    // grow away from them.
    Node& jewels = *content.add(sprite("active_zs.png"), {-90, -40});
    jewels.add(countLabel(kEventGiftJewels, {.anchor = anchor::kLeft, .scale = 0.7f, .color = {239, 46, 182}}),
               {jewels.width(), jewels.height() / 2});
}

} // namespace cliffhop
