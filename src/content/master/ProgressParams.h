/*
 * Declares plain data rows whose defaults stand until something fills them, each paired with
 * static tables that name its members. Master rows carry a textId, and their text rows answer
 * GetTextId with their own id, so the two sides meet on that string. GetSwitchNames is derived
 * from SwitchFields, which keeps the names and the member pointers from drifting apart.
 * Login-bonus text rows also cache one language in _message. The per-level draw rows stand apart:
 * they share an interface and a template, and have neither a text id nor switched fields.
 */
#pragma once
// Achievement, login-bonus, personality and disc-competition rival rows. AchievementParam::Count
// gives an achievement's target, derived from the loaded item tables when the row stores none.
#include <string>
#include <vector>

#include "content/master/ItemParams.h"

enum class LoginBonusMessageType : int { Fixed = 0, Point = 1, Toy = 2, Feather = 3, Food = 4, Dress = 5 };
// Father is 0 here but 1 in LetterFontType, so casting a design to a font swaps the two parents.
// Use the names, not the numbers.
enum class LetterDesign : int { Father = 0, Mother = 1, A = 2, B = 3 };
enum class LetterFontType : int { Mother = 0, Father = 1 };

struct AchievementParam : Master::IMasterParam {
    int id = 0;  // negative: takes part in nothing
    Morvane::AchievementPage page = Morvane::AchievementPage::Contact;
    int pos = 0;
    Morvane::AchievementType type = Morvane::AchievementType::KeepAnimal;
    // Read the target through Count(), as this raw value may be 0 where a target exists.
    int count = 0;  // 0 or less: Count() derives the target
    Morvane::Animal targetAnimal = Morvane::Animal::Cat;
    std::string icon;
    std::string title;
    std::string description;
    std::string textId;
    int playerPoint = 0;

    // Computed on each call and not cached, so the result can change when the item or level tables
    // are reloaded.
    int Count() const;
    int GetId() const override { return id; }
    std::string GetTextId() const override { return textId; }
    // Builds a new vector on each call, in SwitchFields order.
    std::vector<std::string> GetSwitchNames() const override { return Master::SwitchNamesOf<AchievementParam>(); }
    static const Master::SwitchFieldList<AchievementParam>& SwitchFields();
    static const Morvane::FieldList<AchievementParam>& Fields();
};

struct AchievementTextParam : Master::IMasterTextParam {
    std::string id;
    Morvane::LangColumns description;
    std::string GetTextId() const override { return id; }
    static const Master::TextGroupList<AchievementTextParam>& TextGroups();
    static const Morvane::FieldList<AchievementTextParam>& Fields();
};

struct LoginBonusParam : Master::IMasterParam {
    int id = 0;
    int loginCount = 0;
    // The placeholders belong to the text itself, so every translation of the message has to carry
    // the ones it needs.
    std::string message;  // format: {0} pet name, {1} its personality text
    Morvane::ItemType type = Morvane::ItemType::Point;
    int itemId = 0;
    int count = 0;
    std::string textId;

    int GetId() const override { return id; }
    std::string GetTextId() const override { return textId; }
    std::vector<std::string> GetSwitchNames() const override { return Master::SwitchNamesOf<LoginBonusParam>(); }
    static const Master::SwitchFieldList<LoginBonusParam>& SwitchFields();
    static const Morvane::FieldList<LoginBonusParam>& Fields();
};

struct LoginBonusTextParam : Master::IMasterTextParam {
    std::string id;
    // The three enumerations start at their zero values, which for design is Father and for font
    // is Mother.
    LoginBonusMessageType type = LoginBonusMessageType::Fixed;
    LetterDesign design = LetterDesign::Father;
    LetterFontType font = LetterFontType::Mother;
    Morvane::LangColumns message;
    // Does not follow the language by itself: it stays as it was until SwitchLanguage runs, so
    // that call has to come after the text rows are loaded and again after each language change.
    std::string _message;  // the letter in the current language

    // Returns a reference into the row, so the text seen through it changes with the next
    // SwitchLanguage. Copy it to keep the old wording.
    const std::string& Message() const { return _message; }
    // Sets _message of every text row of the login-bonus master to its column of `lang`.
    static void SwitchLanguage(Morvane::Language lang);
    std::string GetTextId() const override { return id; }
    static const Master::TextGroupList<LoginBonusTextParam>& TextGroups();
    static const Morvane::FieldList<LoginBonusTextParam>& Fields();
};

struct AnimalPersonalityParam : Master::IMasterParam {
    int id = 0;
    // The eight float members start at 1.0 and not 0, so a row that nothing has filled reads 1.0
    // for each of them.
    float mood = 1.0f;
    float full = 1.0f;
    float thirsty = 1.0f;
    float clean = 1.0f;
    float exp = 1.0f;
    float point = 1.0f;
    float ticket = 1.0f;
    float treasure = 1.0f;
    std::string text;
    std::string textId;

    int GetId() const override { return id; }
    std::string GetTextId() const override { return textId; }
    std::vector<std::string> GetSwitchNames() const override { return Master::SwitchNamesOf<AnimalPersonalityParam>(); }
    static const Master::SwitchFieldList<AnimalPersonalityParam>& SwitchFields();
    static const Morvane::FieldList<AnimalPersonalityParam>& Fields();
};

struct AnimalPersonalityTextParam : Master::IMasterTextParam {
    std::string id;
    Morvane::LangColumns text;
    std::string GetTextId() const override { return id; }
    static const Master::TextGroupList<AnimalPersonalityTextParam>& TextGroups();
    static const Morvane::FieldList<AnimalPersonalityTextParam>& Fields();
};

// One rival of the disc competition. The id does double duty as key and class marker, so
// renumbering a row can move it to another class or, outside 1000 to 5999, to none.
struct DiscGameDogsParam : Master::IMasterParam {
    int id = 0;  // thousands name the competition class: 1000 x (class + 1)
    std::string name;
    std::string owner;
    Morvane::DogType dogType = Morvane::DogType::Shiba;
    Morvane::Sex sex = Morvane::Sex::Male;
    int personal = 0;
    int color = 0;
    // These six start at -1, unlike personal and color, so an unfilled value can be told from a
    // stored 0.
    int dress = -1;
    int skirt = -1;
    int head = -1;
    int neck = -1;
    int body = -1;
    int glass = -1;
    std::string textId;

    // Upper bound used by CompetitionClass. Raising it to 6 would make ids 6000 to 6999 valid as
    // class 5.
    static constexpr int CLASS_COUNT = 5;
    // The competition class (0..4) whose rivals the id belongs to, -1 for none.
    static int CompetitionClass(int id);
    int GetId() const override { return id; }
    std::string GetTextId() const override { return textId; }
    std::vector<std::string> GetSwitchNames() const override { return Master::SwitchNamesOf<DiscGameDogsParam>(); }
    static const Master::SwitchFieldList<DiscGameDogsParam>& SwitchFields();
    static const Morvane::FieldList<DiscGameDogsParam>& Fields();
};

struct DiscGameDogsTextParam : Master::IMasterTextParam {
    std::string id;
    Morvane::LangColumns name;
    Morvane::LangColumns owner;
    std::string GetTextId() const override { return id; }
    static const Master::TextGroupList<DiscGameDogsTextParam>& TextGroups();
    static const Morvane::FieldList<DiscGameDogsTextParam>& Fields();
};

// A row of the per-level login-bonus draw.
class ILoginBonusAnimalParam {
public:
    // Virtual so that a row can be deleted through a pointer to this interface.
    virtual ~ILoginBonusAnimalParam() = default;
    virtual int BorderLv() const = 0;
    virtual Morvane::ItemType Type() const = 0;
    virtual LoginBonusMessageType MessageType() const = 0;
    virtual int ItemId() const = 0;
    // Returns the stored count as it is, unlike AchievementParam::Count, which may derive its
    // result.
    virtual int Count() const = 0;
    virtual float Ratio() const = 0;
};

// Shared body of the cat and dog rows. Self is the derived row, so each animal gets its own Fields
// list typed for its own struct, while code using the draw can work through ILoginBonusAnimalParam
// for both.
template <class Self>
struct LoginBonusAnimalRow : ILoginBonusAnimalParam {
    int borderLv = 0;
    Morvane::ItemType type = Morvane::ItemType::Point;
    // Starts as Point to agree with the default item type above, not as the zero value Fixed.
    LoginBonusMessageType messageType = LoginBonusMessageType::Point;
    int itemId = 0;
    int count = 0;
    float ratio = 0.0f;

    int BorderLv() const override { return borderLv; }
    Morvane::ItemType Type() const override { return type; }
    LoginBonusMessageType MessageType() const override { return messageType; }
    int ItemId() const override { return itemId; }
    int Count() const override { return count; }
    float Ratio() const override { return ratio; }

    static const Morvane::FieldList<Self>& Fields() {
        using Morvane::FieldOf;
        // Self is spelled out because &Self::borderLv names an inherited member, and its type is a
        // pointer to a member of the base template. Deduction from it would yield the base and not
        // Self.
        static const Morvane::FieldList<Self> fields = {
            FieldOf<Self>("borderLv", &Self::borderLv), FieldOf<Self>("type", &Self::type),
            FieldOf<Self>("messageType", &Self::messageType), FieldOf<Self>("itemId", &Self::itemId),
            FieldOf<Self>("count", &Self::count), FieldOf<Self>("ratio", &Self::ratio)};
        return fields;
    }
};

// Adds no members of its own. It exists as a separate type so that cat and dog rows cannot be
// mixed up, though both have the same layout.
struct LoginBonusCatParam : LoginBonusAnimalRow<LoginBonusCatParam> {};
struct LoginBonusDogParam : LoginBonusAnimalRow<LoginBonusDogParam> {};
