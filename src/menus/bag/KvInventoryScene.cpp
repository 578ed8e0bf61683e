/*
 * Shows the stacks of one tab as a paged grid of cells, with the chosen item described below it.
 * Opening and switching tabs both go through setCurTap(), which has updateTagInventory() rebuild
 * the cells and choose one through clickTagItem(). A cell's tag is its index in stacks(), so the
 * cells must be rebuilt whenever the stacks change. A sale goes out to the sell dialog and comes
 * back in SellDlgSellPress(), while the close and use buttons both end in hideInventorey().
 */
#include "menus/bag/KvInventoryScene.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "engine/render/NineSlice.h"
#include "menus/widgets/PagedList.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr std::string_view kSheet = "UIInventory.plist";
constexpr int kShade = 98;
constexpr int kColumns = 7;
constexpr int kCellsPerPage = 14;
constexpr int kCellPitch = 96;
constexpr int kPageWidth = 712;

// Pages lie side by side, each with two rows of seven. Index 23 is on page 1, in row 1 and column
// 2, which puts it at x = 83 + 712 + 192 = 987 and y = 162 - 96 = 66. The column can be taken from
// the whole index because a page holds full rows.
Vec2 cellPlace(int index) {
    const int page = index / kCellsPerPage;
    const int row = index % kCellsPerPage / kColumns;
    const int column = index % kColumns;
    return {static_cast<float>(83 + page * kPageWidth + column * kCellPitch),
            static_cast<float>(162 - row * kCellPitch)};
}

void fillCell(Node& cell, const KvMotorPart& stack) {
    if (const auto icon = itemIcon(stack.code))
        cell.add(icon, cell.size().center(), 2);
    cell.add(label(std::to_string(stack.getItemCount()), {.anchor = anchor::kBottomRight}), {cell.width() - 8, 6}, 3);
}

/// The tabs and the use button are one blank button under different captions.
Ref<MenuItem> captionedButton(std::string_view caption, std::function<void()> pressed) {
    auto item = button("bp_btn_use", std::move(pressed));
    item->add(sprite(caption), item->size().center() + Vec2{0, 2}, 1);
    return item;
}

} // namespace

KvInventoryScene::KvInventoryScene() : ModalPanel(kShade) {
    // The sheet is added before the first sprite is made, and hideInventorey() removes it again.
    frames().addSheet(kSheet);
    Node& board = *setPanel(NineSlice::fromFile("com_bg_01.png", {56, 110, 141, 130}), size().center());
    board.setSize({770, 544});
    board.add(sprite("bp_title.png"), {board.width() / 2 - 230, board.height() - 40});

    Menu& menu = *board.add(make<Menu>(), 20);
    menu.add(button("bp_btn_close", [this] { btnClosePress(); }), {board.width() - 50, board.height() - 40});
    buildTabs(menu);
    buildList(menu);
    buildInfoView(menu);

    // The member holds a reference of its own, so the frame survives being taken off one cell
    // before it is put on another.
    selectionFrame_ = sprite("bp_item_bg2.png");
    sellDialog_ = add(make<KvSellDlgScene>(this), 99);
    dialog_ = add(KvCommonDlgs::create(), 200);
}

void KvInventoryScene::buildTabs(Menu& menu) {
    const Vec2 place{150, panel().height() - 50};
    partsTab_ = menu.add(captionedButton("bp_btn_part_txt.png", [this] { btnTapPress(Tab::Parts); }), place);
    blueprintsTab_ = menu.add(captionedButton("bp_btn_blue_txt.png", [this] { btnTapPress(Tab::Blueprints); }),
                              place + Vec2{partsTab_->width() + 10, 0});
}

void KvInventoryScene::buildList(Menu& menu) {
    const Vec2 middle = panel().size().center();
    list_ = panel().add(make<PagedList>(PagedList::Layout{.window = {0, 0, 743, 233}, .pageLength = kPageWidth}),
                        {20, middle.y - 40});
    list_->setTouchArea([this](Vec2 world) { return panel().containsWorldPoint(world); });
    list_->onTap([this](Node& cell) { clickTagItem(cell); });
    list_->setTabs(panel().add(make<Menu>(), {middle.x, -35}), {.spacing = 100});

    const auto arrow = [this](std::string_view name, int step) {
        return button(name, [this, step] {
            playButtonSound();
            list_->flipToItemPage(list_->page() + step);
        });
    };
    list_->setArrows(menu.add(arrow("ss_left_arrow", -1), middle - Vec2{410, 0}),
                     menu.add(arrow("ss_right_arrow", 1), middle + Vec2{410, 0}));
}

void KvInventoryScene::buildInfoView(Menu& menu) {
    info_ = panel().add(sprite("bp_item_dstag.png"), {panel().width() / 2, 130});
    const float x = info_->width() - 90;
    use_ = menu.add(captionedButton("bp_btn_use_txt.png", [this] { btnUseItemPress(); }), {x, 165});
    sell_ = menu.add(button("bp_btn_sell", [this] { btnSellItemPress(); }), {x, 90});
}

void KvInventoryScene::showInventoreyPage() {
    open();
    config().setIsTipInventy(false);
    // The stacks are brought up to date first, because setCurTap() builds its cells from them.
    states().updateInventoryItems();
    setCurTap(Tab::Parts);
}

const std::vector<KvMotorPart>& KvInventoryScene::stacks() const {
    return tab_ == Tab::Parts ? states().partStacks() : states().blueprintStacks();
}

void KvInventoryScene::btnTapPress(Tab tab) {
    playButtonSound();
    // Pressing the tab that is already shown keeps its page and selection.
    if (tab != tab_)
        setCurTap(tab);
}

void KvInventoryScene::setCurTap(Tab tab) {
    tab_ = tab;
    partsTab_->setSelected(tab == Tab::Parts);
    blueprintsTab_->setSelected(tab == Tab::Blueprints);
    // The page is reset before the rebuild, because updateTagInventory() flips to whatever page
    // the list is on. A sale calls that method directly and so does not go back to the first page.
    list_->flipToItemPage(0);
    updateTagInventory();
}

// Makes whole pages of cells, at least one, and leaves those beyond the last stack blank. If 15
// stacks take 2 pages, 28 cells are made and 13 stay blank.
void KvInventoryScene::updateTagInventory(std::optional<int> codeToSelect) {
    clearSelection();
    list_->content().removeAllChildren();

    const int pages = PagedList::pagesFor(stacks().size(), kCellsPerPage);
    Node* chosen = nullptr;
    for (int index = 0; index < std::max(pages, 1) * kCellsPerPage; ++index) {
        Node& cell = *list_->content().add(sprite("bp_item_bg.png"), cellPlace(index));
        if (index >= std::ssize(stacks()))
            continue;
        const KvMotorPart& stack = stacks()[static_cast<std::size_t>(index)];
        cell.setTag(index);
        fillCell(cell, stack);
        // The first stack is the fallback, and a later one with the wanted code replaces it. After
        // a sale this keeps the same item selected while some of it is left, and otherwise selects
        // the first stack.
        if (!chosen || codeToSelect == static_cast<int>(stack.code))
            chosen = &cell;
    }

    list_->setPageCount(pages);
    list_->flipToItemPage(list_->page());
    if (chosen)
        clickTagItem(*chosen);
    else
        info_->add(label(tr("items_none"), {.scale = 0.8f, .opacity = 166, .maxWidth = 660}), info_->size().center());
}

// Hiding both buttons along with the selection means that they are offered only while an item is
// chosen.
void KvInventoryScene::clearSelection() {
    selected_.reset();
    selectionFrame_->removeFromParent();
    info_->removeAllChildren();
    use_->setVisible(false);
    sell_->setVisible(false);
}

void KvInventoryScene::clickTagItem(Node& cell) {
    // Clearing comes before the checks, so a cell whose item has no record leaves nothing selected
    // rather than the previous item.
    clearSelection();
    if (cell.tag() >= std::ssize(stacks()))
        return;
    const KvMotorPart& stack = stacks()[static_cast<std::size_t>(cell.tag())];
    const KvMotorPartInfoData* item = app().getMotoPartInfoDataByCode(stack.code);
    if (!item)
        return;

    selected_ = stack;
    use_->setVisible(true);
    sell_->setVisible(true);
    cell.add(selectionFrame_, cell.size().center(), 1);
    describe(*item);
}

void KvInventoryScene::describe(const KvMotorPartInfoData& item) {
    constexpr float kLeft = 135;
    constexpr Look kText{.anchor = anchor::kLeft, .scale = 0.8f};
    const float middle = info_->height() / 2;

    Node& frame = *info_->add(sprite("bp_item_bg2.png"), {80, middle});
    frame.add(picture(item.icon), frame.size().center());
    info_->add(label(tr(item.name), kText), {kLeft, middle + 50})->setColor({255, 207, 30});

    Node& caption = *info_->add(label(tr("tems_sellPrice"), kText), {kLeft, middle});
    caption.setColor({255, 106, 125});
    const int price = item.price;
    // The price is placed from the caption's right edge, so it moves with the length of the
    // translated text.
    info_->add(label(tr("tems_prcelabel", price), kText), {caption.boundingBox().right() - 15, middle});
    info_->add(paragraph(tr(item.description), {480, 72}, HAlign::Left, VAlign::Center, kText), {kLeft, middle - 50});
}

void KvInventoryScene::btnSellItemPress() {
    playButtonSound();
    if (selected_)
        sellDialog_->showSellDlgPage(*selected_);
}

void KvInventoryScene::SellDlgSellPress(int count) {
    if (!selected_)
        return;
    // The code is copied because updateTagInventory() clears selected_ on its way.
    const int code = selected_->code;
    // Coins are paid only when the items were really removed. Selling 3 at a price of 50 adds 150
    // to the money and to the running total, which saturates instead of overflowing.
    if (states().removeItemFromList(code, count)) {
        // The record is used without a test, relying on clickTagItem(), which sets selected_ only
        // for a code whose record it found.
        const int coins = count * app().getMotoPartInfoDataByCode(code)->price;
        states().addMoney(coins);
        states().setSumGetCoinsBySell(saturatingAdd(states().getSumGetCoinsBySell(), coins));
        dialog_->showPopupInfoStr(item_code::kCoins, coins);
    }
    // The list is rebuilt even if the removal failed, so that it shows what the player has now.
    states().updateInventoryItems();
    updateTagInventory(code);
}

void KvInventoryScene::btnClosePress() {
    playButtonSound();
    hideInventorey(BagExit::Closed);
}

void KvInventoryScene::btnUseItemPress() {
    playButtonSound();
    hideInventorey(BagExit::Use);
}

void KvInventoryScene::hideInventorey(BagExit code) {
    // A second call after closing must not report the dismissal again.
    if (!isOpen())
        return;
    closeAtOnce();
    if (delegate_)
        delegate_->showInventoryDismissed(code);
    // Leaving the parent may release the last reference to the panel, so it comes after the last
    // use of delegate_.
    removeFromParent();
    frames().removeSheet(kSheet);
}

} // namespace cliffhop
