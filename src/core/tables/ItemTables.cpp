// The readers of the item kinds and of the gift bags.
#include "core/tables/GameTables.h"
#include "core/tables/TableReaders.h"
#include "core/tables/TableRow.h"

namespace cliffhop {
namespace {

// Fills one item kind from its row. Each entry pairs an element's name with the member that
// receives its text, so a new column needs an entry here and a member in the record.
void parseMotorPartsNodeData(const TableElement& row, KvMotorPartInfoData& item) {
    static const Field<KvMotorPartInfoData> kFields[] = {
        {"item_code", &KvMotorPartInfoData::code},         {"item_name", &KvMotorPartInfoData::name},
        {"icon_name", &KvMotorPartInfoData::icon},         {"item_info", &KvMotorPartInfoData::description},
        {"item_type", &KvMotorPartInfoData::type},         {"motor_type", &KvMotorPartInfoData::motorType},
        {"max_count", &KvMotorPartInfoData::maxCount},     {"item_price", &KvMotorPartInfoData::price},
        {"level_limit", &KvMotorPartInfoData::levelLimit},
    };
    readFields(row, item, kFields);
}

void parseGiftItems(const TableElement& element, KvGiftbagInfo& gift) {
    // Appending keeps the order of the command. That order matters for a bag of type kMotorBag,
    // where the code of the first item is a motorbike's id.
    for (const ItemAmount& item : parseItemCommand(getNodeText(element)))
        gift.items.push_back(item);
}

void parseGiftData(const TableElement& row, KvGiftbagInfo& gift) {
    // gift_award names a function instead of a member, because its one text becomes a list of
    // items.
    static const Field<KvGiftbagInfo> kFields[] = {
        {"gift_code", &KvGiftbagInfo::code},        {"gift_type", &KvGiftbagInfo::type},
        {"for_price", &KvGiftbagInfo::formerPrice}, {"gift_price", &KvGiftbagInfo::price},
        {"gift_name", &KvGiftbagInfo::name},        {"gift_icon", &KvGiftbagInfo::icon},
        {"gift_desc", &KvGiftbagInfo::description}, {"gift_award", parseGiftItems},
    };
    readFields(row, gift, kFields);
}

} // namespace

// Belongs to start-up, before a pointer to an item kind is kept: the list is a vector, and its
// records can move while it grows.
void getMotorPartsDatas() {
    readTable("motorsParts.dat", "item_info", tables().items, parseMotorPartsNodeData);
}

void getGiftBagDatas() {
    readTable("giftbag.dat", "gift_info", tables().giftBags, parseGiftData);
}

} // namespace cliffhop
