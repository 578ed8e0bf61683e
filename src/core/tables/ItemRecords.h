// Item kinds, owned items, and what sells them: gift bags and coin packs. Names and descriptions are text keys.
#pragma once

#include "core/base/ItemCommand.h"
#include "core/base/MyInt.h"

#include <string>
#include <vector>

namespace cliffhop {

/// One kind of item.
struct KvMotorPartInfoData {
    static constexpr short kPart = 0;
    static constexpr short kBlueprint = 1;

    int code = 0;
    std::string name;
    std::string icon; ///< A picture file.
    std::string description;
    short type = kPart;
    short motorType = 0;
    int maxCount = 0; ///< The most in one stack of the bag.
    short levelLimit = 0;
    MyInt price;
};

/// A stack of owned items.
struct KvMotorPart {
    KvMotorPart() = default;
    KvMotorPart(int itemCode, int itemCount) : code(itemCode), count_(itemCount) {}

    int getItemCount() const { return count_; }
    void setItemCount(int value) { count_ = value; }

    MyInt code;

private:
    MyInt count_;
};

using KvGiftItemInfo = ItemAmount;

struct KvGiftbagInfo {
    /// The code of such a bag's first item is a motorbike's id.
    static constexpr short kMotorBag = 2;

    /// 1 once bought in this run.
    int getSellState() const { return sellState_; }
    void setSellState(int value) { sellState_ = value; }

    short code = 0;
    short type = 0;
    MyInt formerPrice;
    MyInt price; ///< Jewels.
    std::string name;
    std::string icon;
    std::string description;
    std::vector<KvGiftItemInfo> items;

private:
    int sellState_ = 0;
};

/// A coin pack of the store.
struct KvStoreItemInfo {
    static constexpr float kPaidInJewels = 1;

    int id = 0;
    std::string productKey;
    int rewardKind = item_code::kCoins;
    MyInt coins;
    float price = 0;
    float priceKind = kPaidInJewels;
    std::string picture;
};

} // namespace cliffhop
