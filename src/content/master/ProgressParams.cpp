/*
 * Supplies the column tables for achievement, login-bonus, personality and rival rows, and the few
 * results that are worked out rather than stored. Within each family the row's SwitchFields and
 * the text row's TextGroups use the same prefix, which lets the language switch pair a field with
 * its translated column. Fields lists the members in declaration order. The lists are
 * function-local statics, built once on first call, whereas achievement targets and login counts
 * are read from the master tables on every call and so depend on what is loaded then.
 */
#include "content/master/ProgressParams.h"

#include <unordered_set>

#include "content/master/Master.h"
#include "content/param/GameParam.h"

using Morvane::AchievementType;
using Morvane::Field;
using Morvane::FieldList;

// ---- achievements
int AchievementParam::Count() const {
    // A positive stored count wins even for the types derived below: a GetToy row with count 12
    // returns 12 and no item table is read.
    if (count > 0) return count;
    auto n = [](auto ids) { return static_cast<int>(ids.size()); };
    switch (type) {
        // Adds up six wearable tables without looking at targetAnimal. With 10, 5, 4, 6, 3 and 2
        // ids the target is 30, so adding an item to one of these tables raises it.
        case AchievementType::GetDress:
            return n(Master::Dress::GetIds()) + n(Master::Skirt::GetIds()) + n(Master::NeckAccesory::GetIds()) +
                   n(Master::HeadAccesory::GetIds()) + n(Master::GlassAccesory::GetIds()) +
                   n(Master::BodyAccesory::GetIds());
        case AchievementType::GetToy: {
            int discs = 0;
            // Discs are visited one by one because those with lv 80 or above are left out of the
            // target: discs at 5, 79 and 80 add 2, not 3.
            for (const auto& [id, disc] : Master::Disc::Map())
                if (disc->_.lv < 80) ++discs;
            return n(Master::ThrowToy::GetIds()) + n(Master::Feather::GetIds()) + discs;
        }
        case AchievementType::GetInterior:
            return n(Master::Interior::GetIds());
        // The target is the number of entries in the level table's exp list. When there is no
        // level table the result is 0 rather than a null dereference.
        case AchievementType::AnimalLvMax: {
            auto levels = Morvane::GameParam::LevelTable();
            return levels ? static_cast<int>(levels->exp.size()) : 0;
        }
        // Other types have no derivation, so without a positive stored count their target is 0.
        // Callers that divide by the target have to allow for that.
        default:
            return 0;
    }
}

const Master::SwitchFieldList<AchievementParam>& AchievementParam::SwitchFields() {
    // Only description is switched; title is not in this list, so the switch does not find a
    // translated column for it.
    static const Master::SwitchFieldList<AchievementParam> fields = {{"description", &AchievementParam::description}};
    return fields;
}

const FieldList<AchievementParam>& AchievementParam::Fields() {
    using P = AchievementParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),       Field("page", &P::page),   Field("pos", &P::pos),
        Field("type", &P::type),   Field("count", &P::count), Field("targetAnimal", &P::targetAnimal),
        Field("icon", &P::icon),   Field("title", &P::title), Field("description", &P::description),
        Field("textId", &P::textId), Field("playerPoint", &P::playerPoint)};
    return fields;
}

const Master::TextGroupList<AchievementTextParam>& AchievementTextParam::TextGroups() {
    static const Master::TextGroupList<AchievementTextParam> groups = {{"description", &AchievementTextParam::description}};
    return groups;
}

const FieldList<AchievementTextParam>& AchievementTextParam::Fields() {
    static const FieldList<AchievementTextParam> fields = [] {
        FieldList<AchievementTextParam> f = {Field("id", &AchievementTextParam::id)};
        // The prefix has to stay equal to the one in TextGroups and in
        // AchievementParam::SwitchFields. Renaming it in one place alone breaks the match by name.
        Morvane::AddLangFields(f, "description", &AchievementTextParam::description);
        return f;
    }();
    return fields;
}

// ---- login bonus
const Master::SwitchFieldList<LoginBonusParam>& LoginBonusParam::SwitchFields() {
    static const Master::SwitchFieldList<LoginBonusParam> fields = {{"message", &LoginBonusParam::message}};
    return fields;
}

const FieldList<LoginBonusParam>& LoginBonusParam::Fields() {
    using P = LoginBonusParam;
    static const FieldList<P> fields = {Field("id", &P::id),         Field("loginCount", &P::loginCount),
                                        Field("message", &P::message), Field("type", &P::type),
                                        Field("itemId", &P::itemId), Field("count", &P::count),
                                        Field("textId", &P::textId)};
    return fields;
}

void LoginBonusTextParam::SwitchLanguage(Morvane::Language lang) {
    // The rows are changed in place through a reference; a by-value loop would lose the text. A
    // row added after this call keeps its own _message until the next call.
    for (LoginBonusTextParam& row : Master::LoginBonus::TextList()) row._message = row.message.Get(lang);
}

const Master::TextGroupList<LoginBonusTextParam>& LoginBonusTextParam::TextGroups() {
    static const Master::TextGroupList<LoginBonusTextParam> groups = {{"message", &LoginBonusTextParam::message}};
    return groups;
}

const FieldList<LoginBonusTextParam>& LoginBonusTextParam::Fields() {
    using P = LoginBonusTextParam;
    static const FieldList<P> fields = [] {
        FieldList<P> f = {Field("id", &P::id), Field("type", &P::type), Field("design", &P::design),
                          Field("font", &P::font)};
        Morvane::AddLangFields(f, "message", &P::message);
        // Listed after the language columns to follow declaration order. Whatever value the field
        // receives here is replaced by the next SwitchLanguage.
        f.push_back(Field("_message", &P::_message));
        return f;
    }();
    return fields;
}

// Collects the distinct loginCount values in the order Map yields their first rows. Loaded rows
// with 1, 3, 3, 7 and 1, met in that order, give 1, 3, 7.
std::vector<int> Master::LoginBonus::GetLoginCounts() {
    std::vector<int> counts;
    std::unordered_set<int> seen;
    // insert reports true only for a value not seen before. The vector keeps the order, which the
    // unordered set alone would not.
    for (const auto& [id, row] : Map())
        if (seen.insert(row->_.loginCount).second) counts.push_back(row->_.loginCount);
    return counts;
}

// ---- personalities
const Master::SwitchFieldList<AnimalPersonalityParam>& AnimalPersonalityParam::SwitchFields() {
    static const Master::SwitchFieldList<AnimalPersonalityParam> fields = {{"text", &AnimalPersonalityParam::text}};
    return fields;
}

const FieldList<AnimalPersonalityParam>& AnimalPersonalityParam::Fields() {
    using P = AnimalPersonalityParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),         Field("mood", &P::mood),       Field("full", &P::full),
        Field("thirsty", &P::thirsty), Field("clean", &P::clean),   Field("exp", &P::exp),
        Field("point", &P::point),   Field("ticket", &P::ticket),   Field("treasure", &P::treasure),
        Field("text", &P::text),     Field("textId", &P::textId)};
    return fields;
}

const Master::TextGroupList<AnimalPersonalityTextParam>& AnimalPersonalityTextParam::TextGroups() {
    static const Master::TextGroupList<AnimalPersonalityTextParam> groups = {{"text", &AnimalPersonalityTextParam::text}};
    return groups;
}

const FieldList<AnimalPersonalityTextParam>& AnimalPersonalityTextParam::Fields() {
    static const FieldList<AnimalPersonalityTextParam> fields = [] {
        FieldList<AnimalPersonalityTextParam> f = {Field("id", &AnimalPersonalityTextParam::id)};
        Morvane::AddLangFields(f, "text", &AnimalPersonalityTextParam::text);
        return f;
    }();
    return fields;
}

// ---- disc-competition rivals
int DiscGameDogsParam::CompetitionClass(int id) {
    // Needed for negative ids: without it -3000 would give -4 below, which passes the upper check
    // and is returned as a class.
    if (id < 1000) return -1;
    // Integer division drops the rival's number within its class: 1000 to 1999 give 0, 2003 gives
    // 1 and 5999 gives 4. 6000 gives 5, which the next line turns into -1.
    int c = id / 1000 - 1;
    return c < CLASS_COUNT ? c : -1;
}

const Master::SwitchFieldList<DiscGameDogsParam>& DiscGameDogsParam::SwitchFields() {
    // Both prefixes appear again in DiscGameDogsTextParam::TextGroups; a switched field without
    // its group there has no column to be filled from.
    static const Master::SwitchFieldList<DiscGameDogsParam> fields = {{"name", &DiscGameDogsParam::name},
                                                                      {"owner", &DiscGameDogsParam::owner}};
    return fields;
}

const FieldList<DiscGameDogsParam>& DiscGameDogsParam::Fields() {
    using P = DiscGameDogsParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),           Field("name", &P::name),       Field("owner", &P::owner),
        Field("dogType", &P::dogType), Field("sex", &P::sex),         Field("personal", &P::personal),
        Field("color", &P::color),     Field("dress", &P::dress),     Field("skirt", &P::skirt),
        Field("head", &P::head),       Field("neck", &P::neck),       Field("body", &P::body),
        Field("glass", &P::glass),     Field("textId", &P::textId)};
    return fields;
}

const Master::TextGroupList<DiscGameDogsTextParam>& DiscGameDogsTextParam::TextGroups() {
    static const Master::TextGroupList<DiscGameDogsTextParam> groups = {{"name", &DiscGameDogsTextParam::name},
                                                                        {"owner", &DiscGameDogsTextParam::owner}};
    return groups;
}

const FieldList<DiscGameDogsTextParam>& DiscGameDogsTextParam::Fields() {
    static const FieldList<DiscGameDogsTextParam> fields = [] {
        FieldList<DiscGameDogsTextParam> f = {Field("id", &DiscGameDogsTextParam::id)};
        Morvane::AddLangFields(f, "name", &DiscGameDogsTextParam::name);
        Morvane::AddLangFields(f, "owner", &DiscGameDogsTextParam::owner);
        return f;
    }();
    return fields;
}

// Resets the listed kinds one by one. Nothing gathers them automatically, so a new kind has to be
// added here by hand or it keeps its state through this call.
void Master::ResetAllKinds() {
    Food::Reset();
    Disc::Reset();
    Feather::Reset();
    ThrowToy::Reset();
    Interior::Reset();
    Dress::Reset();
    Skirt::Reset();
    HeadAccesory::Reset();
    GlassAccesory::Reset();
    NeckAccesory::Reset();
    BodyAccesory::Reset();
    RoomPattern::Reset();
    RoomTheme::Reset();
    AnimalPersonality::Reset();
    Achievement::Reset();
    DiscGameDogs::Reset();
    LoginBonus::Reset();
}
