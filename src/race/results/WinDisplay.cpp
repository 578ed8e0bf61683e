/*
 * Builds everything a win has to show, hides most of it and then reveals it in a timed chain.
 * play() starts the figures and the star box on fixed delays; from there each step starts the next
 * when its action ends: popStars() once per star, showNewRecord() if there is one, then
 * popStarsOver(). starsToLight_ and newRecord_ are used up on the way, so an instance plays once.
 * The owner is told of the moments through Cues and ends the particles with stopParticles().
 */
#include "race/results/WinDisplay.h"

#include "race/results/Sparkles.h"

namespace cliffhop {
namespace {

constexpr Vec2 kBestTimeAnchor{285, 420};
constexpr Vec2 kCaptionToFigures{15, 0};
constexpr Vec2 kNextRow{0, -40};
constexpr Vec2 kStarBoxPlace{230, 200};
/// From the middle of the star box to the middle of its stars.
constexpr Vec2 kStarsOffset{30, 20};
constexpr Vec2 kMedalPlace{450, 420};
constexpr int kTrophyDepth = 9;

/// After `wait` seconds the node fades in from the right to where it stands.
void slideIn(Node& node, float wait, std::function<void()> starting, std::function<void()> arrived) {
    const Vec2 place = node.position();
    node.setPosition(place + Vec2{60, 0});
    node.setOpacity(0);
    node.setVisible(true);
    node.run(sequence(delay(wait), call(std::move(starting)), spawn(fadeIn(0.3f), moveTo(0.3f, place)),
                      call(std::move(arrived))));
}

} // namespace

WinDisplay::WinDisplay(const StageWin& win, float bestTime) : newRecord_(win.newRecord) {
    buildFigures(win, bestTime);
    buildStars(win);
    buildMedal();
    fountain_ = add(starFountain(), kStarBoxPlace + kStarsOffset, -1); // Behind the figures.
    // Kept still until popStarsOver() restarts it.
    fountain_->stop();

    // A previous best time isn't in this list, so it is visible from the start.
    for (Node* waiting : std::initializer_list<Node*>{time_, coins_, experience_, starBox_, medal_, medalSparkles_})
        waiting->setVisible(false);
}

void WinDisplay::buildFigures(const StageWin& win, float bestTime) {
    const auto addTime = [this](std::string_view caption, float seconds, Color color, Vec2 place) {
        add(sprite(caption, {.anchor = anchor::kBottomRight}), place);
        return add(figures(kNum24Wide, raceTimeText(seconds), {.anchor = anchor::kBottomLeft, .color = color}),
                   place + kCaptionToFigures);
    };

    if (!win.firstTime)
        addTime("over_txt_history_highest.png", bestTime, {255, 233, 233}, kBestTimeAnchor);
    // Without an earlier time to show, the rows move up by one: time at 420 and rewards at 380,
    // instead of 380 and 340.
    const Vec2 timeRow = win.firstTime ? kBestTimeAnchor : kBestTimeAnchor + kNextRow;
    time_ = addTime("over_txt_stageresult.png", win.time, {133, 166, 255}, timeRow);

    const Vec2 rewardRow = timeRow + kNextRow;
    coins_ = addReward(win.coins, "common_moneybox_iconcoin.png", {233, 233, 99}, rewardRow + Vec2{-100, 0});
    experience_ = addReward(win.experience, "common_icon_exp.png", {166, 255, 128}, rewardRow + Vec2{70, 0});
}

CharMapLabel* WinDisplay::addReward(int amount, std::string_view iconFrame, Color color, Vec2 place) {
    auto* gain = add(figures(kNum24Wide, formatText("<%d", amount), {.anchor = anchor::kLeft, .color = color}), place);
    // A child of the figures, so it moves with them.
    gain->add(sprite(iconFrame, {.anchor = anchor::kRight, .scale = 0.75f}), {-5, gain->height() / 2});
    return gain;
}

void WinDisplay::buildStars(const StageWin& win) {
    starBox_ = add(sprite("over_stareft_box.png"), kStarBoxPlace, kTrophyDepth);
    auto* rays = starBox_->add(sprite("over_rays.png"), starBox_->size().center() + kStarsOffset, -1);
    rays->run(repeatForever(rotateBy(24, 360)));
    starBox_->add(sprite("over_txt_youwin.png"), {starBox_->width() / 2 + 35, starBox_->height() - 95});

    Sprite* finished = addStar("over_icon_star_black1", "over_icon_star_light1.png", {-90, -20}, 12);
    Sprite* fast = addStar("over_icon_star_black3", "over_icon_star_light.png", {0, 5}, 10);
    Sprite* unharmed = addStar("over_icon_star_black2", "over_icon_star_light1.png", {90, -20}, 12);

    // Finishing is always worth a star, so popStars() finds at least one here. The queue's length
    // matches win.stars(), and its order is the order of lighting: left, right, then the raised
    // middle one.
    starsToLight_.push_back(finished);
    if (win.noLifeLost)
        starsToLight_.push_back(unharmed);
    if (win.rankTimeBeaten)
        starsToLight_.push_back(fast);
}

// The lit star sits hidden on its dark socket, which stays visible as the empty place of a star
// not earned.
Sprite* WinDisplay::addStar(std::string_view dark, std::string_view litFrame, Vec2 offset, float litLift) {
    Sprite* socket = starBox_->add(localSprite(dark), starBox_->size().center() + kStarsOffset + offset);
    Sprite* lit = socket->add(sprite(litFrame), socket->size().center() + Vec2{0, litLift}, kTrophyDepth);
    lit->setVisible(false);
    return lit;
}

void WinDisplay::buildMedal() {
    medal_ = add(sprite("over_icon_medal.png"), kMedalPlace, kTrophyDepth);
    medal_->add(sprite("over_txt_newrecord.png"), medal_->size().center() + Vec2{2, 10});
    medalSparkles_ = add(twinkles(), kMedalPlace, kTrophyDepth);
}

void WinDisplay::play(Cues cues) {
    // Kept as a member because `finished` is needed long after this call has returned.
    cues_ = std::move(cues);
    const auto nothing = [] {};
    const auto chime = [] { sound().playGameSound("se_get_coins"); };
    // Each slide lasts 0.3 s: the time arrives at 0.5 s, the coins at 1.0 s and the experience at
    // 1.5 s, where the last two give their cues. The star box is full size at 2.0 s.
    slideIn(*time_, 0.2f, chime, nothing);
    slideIn(*coins_, 0.7f, nothing, cues_.coinsShown);
    slideIn(*experience_, 1.2f, nothing, cues_.experienceShown);

    starBox_->setScale(0);
    starBox_->setVisible(true);
    starBox_->run(sequence(delay(1.7f), scaleTo(0.3f, 1), call([this] { popStars(); })));
}

void WinDisplay::popStars() {
    sound().playGameSound("se_cost_coins");
    Sprite* star = starsToLight_.front();
    starsToLight_.pop_front();
    // The star is nested in its socket and the star box, so its middle goes through world
    // coordinates to reach this node's own. The burst lies one above the box's depth, in front of
    // it.
    add(starBurst(), toLocal(star->toWorld(star->size().center())), kTrophyDepth + 1);

    // Runs from the star's own action, so the stars follow one another 0.45 s apart: 0.15 s to
    // shrink into place and a 0.3 s pause.
    const auto next = [this] {
        if (!starsToLight_.empty())
            popStars();
        else if (newRecord_)
            showNewRecord();
        else
            popStarsOver();
    };
    star->setVisible(true);
    star->setScale(3);
    star->setOpacity(0);
    star->run(sequence(spawn(fadeIn(0.1f), scaleTo(0.15f, 1)), delay(0.3f), call(next)));
}

void WinDisplay::showNewRecord() {
    sound().playGameSound("se_newrecord");
    newRecord_ = false;
    medalSparkles_->setVisible(true);
    medal_->setVisible(true);
    medal_->setScale(0);
    // Takes over the chain from the last star; popStarsOver() is reached by this way or directly,
    // not by both.
    medal_->run(sequence(popIn(0.15f), delay(0.5f), call([this] { popStarsOver(); })));
}

void WinDisplay::popStarsOver() {
    // The fountain goes on after `finished`, until stopParticles(). With one star and no record,
    // that cue comes 3.45 s after play().
    fountain_->restart();
    run(sequence(delay(1), call(cues_.finished)));
}

// Meant for after `finished`: sequences still running aren't cancelled, and popStarsOver() would
// start the fountain again.
void WinDisplay::stopParticles() {
    fountain_->stop();
    medalSparkles_->stop();
    medalSparkles_->setVisible(false);
}

} // namespace cliffhop
