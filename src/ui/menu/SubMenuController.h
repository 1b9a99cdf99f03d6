#pragma once
// The page-based item sub-menu: a window of category pages, each a fixed set of icon slots
// (ICON_MAX to a page), with category tabs, parent (category) buttons, a cursor, pet status
// cards and a remembered choice per pet (or per parent button). It ends by raising the closing
// event of its menu kind, once. Each icon slot carries an IconManage that draws the slot's item
// and redraws what changed every frame. The room make-over menu derives from it.
//
// Template convention: the window's pages are `_iconRectParent`; a page's icon slots are that
// page parent's children in order (an icon slot holds its IconManage on its first child, whose
// first child carries the slot's button animator).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/master/AccesoryParams.h"
#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "content/master/RoomParams.h"
#include "core/EventNotifier.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "save/AnimalDataAccessor.h"
#include "content/AnimalEnums.h"
#include "ui/SmallComponents.h"

namespace Morvane {

// A page's icon slots.
class IconRect {
public:
    std::vector<engine::Ref<engine::RectTransform>> Rect;
};

// The data behind one icon: the master row of its kind (only that one is set), its count.
class IconData {
public:
    template <class R>
    using Row = std::shared_ptr<const Master::InclusionData<R>>;

    // Declared before the rows: the constructors set them while keeping the row.
    int Amount = 0;
    int UsingAmount = 0;
    int ID = 0;
    bool New = false;

    Row<FoodParam> foodParam;
    Row<ThrowToyParam> toyParam;
    Row<DiscParam> discParam;
    Row<InteriorParam> interiorParam;
    Row<RoomThemeParam> themeParam;
    Row<RoomPatternParam> patternParam;
    Row<BodyAccesoryParam> bodyAcceParam;
    Row<NeckAccesoryParam> neckAcceParam;
    Row<GlassAccesoryParam> glassAcceParam;
    Row<HeadAccesoryParam> headAcceParam;
    Row<SkirtParam> skirtParam;
    Row<DressParam> dressParam;

    IconData(Row<FoodParam> row, int amount) : foodParam(Keep(row, amount)) {}
    IconData(Row<FoodParam> row, int amount, bool isNew) : foodParam(Keep(row, amount)) { New = isNew; }
    IconData(Row<ThrowToyParam> row, int amount) : toyParam(Keep(row, amount)) {}
    IconData(Row<DiscParam> row, int amount) : discParam(Keep(row, amount)) {}
    IconData(Row<InteriorParam> row, int amount) : interiorParam(Keep(row, amount)) {}
    explicit IconData(Row<RoomThemeParam> row) : themeParam(Keep(row)) {}
    explicit IconData(Row<RoomPatternParam> row) : patternParam(Keep(row)) {}
    IconData(Row<BodyAccesoryParam> row, int amount) : bodyAcceParam(Keep(row, amount)) {}
    IconData(Row<NeckAccesoryParam> row, int amount) : neckAcceParam(Keep(row, amount)) {}
    IconData(Row<GlassAccesoryParam> row, int amount) : glassAcceParam(Keep(row, amount)) {}
    IconData(Row<HeadAccesoryParam> row, int amount) : headAcceParam(Keep(row, amount)) {}
    IconData(Row<SkirtParam> row, int amount) : skirtParam(Keep(row, amount)) {}
    IconData(Row<DressParam> row, int amount) : dressParam(Keep(row, amount)) {}

private:
    template <class R>
    Row<R> Keep(const Row<R>& row, std::optional<int> amount = std::nullopt) {
        if (row) ID = row->_.id;
        if (amount) Amount = *amount;
        return row;
    }
};

// A category's icons.
class CatecoryStrage {
public:
    std::vector<IconData> Strage;
};

// On a category tab: its pictures; a tab not in use is switched off.
class CategoryManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> _spriteSet;
    bool _categoryEnabled = false;

protected:
    void Start() override { HideUnused(); }
    void Update() override { HideUnused(); }

private:
    void HideUnused() {
        if (!_categoryEnabled) gameObject()->SetActive(false);
    }
};

// One icon of a slot. Each part is drawn only while its switch is on; the count, marks,
// durability and picture are redrawn when their value changed, the rest every frame.
class IconManage : public engine::Behaviour {
public:
    engine::Ref<SpriteManager> _spriteManager;
    bool CheckRemove = false, CheckRemoveOthers = false, CheckAmount = false, CheckDurable = false, CheckImage = false,
         CheckPrice = false, CheckNew = false, CheckTicket = false, CheckPurchase = false, CheckReleaseLevel = false,
         CheckClothes = false;
    engine::Ref<engine::GameObject> ImageRemove, ImageRemoveOthers, ObjPurchase, ObjPrice;
    engine::Ref<engine::Text> TextAmount, TextDurable, TextPrice;
    engine::Ref<engine::Image> ImageMain, ImageNew, MoneyIcon;
    std::vector<std::shared_ptr<engine::Sprite>> IconSprite;

    bool _remove = false, _removeOthers = false;
    int _amount = 0, _usingAmount = 0, _durable = 0, _iconId = 0, _price = 0;
    bool _new = false, _ticket = false;
    int _ticketNum = 0;
    bool _purchase = false, _releaseLevel = false;
    int _parentSelect = 0, _type = 0;
    std::string _design;
    int _colorNum = 0;

    bool Remove() const { return _remove; }
    void Remove(bool v) { _remove = v; }
    bool RemoveOthers() const { return _removeOthers; }
    void RemoveOthers(bool v) { _removeOthers = v; }
    int Amount() const { return _amount; }
    void Amount(int v) { _amount = v; }
    int Durable() const { return _durable; }
    void Durable(int v) { _durable = v; }
    int IconId() const { return _iconId; }
    void IconId(int v) { _iconId = v; }
    int UsingAmount() const { return _usingAmount; }
    void UsingAmount(int v) { _usingAmount = v; }
    int Price() const { return _price; }
    void Price(int v) { _price = v; }
    bool New() const { return _new; }
    void New(bool v) { _new = v; }
    bool Ticket() const { return _ticket; }
    void Ticket(bool v) { _ticket = v; }
    int TicketNum() const { return _ticketNum; }
    void TicketNum(int v) { _ticketNum = v; }
    bool Purchase() const { return _purchase; }
    void Purchase(bool v) { _purchase = v; }
    bool ReleaseLevel() const { return _releaseLevel; }
    void ReleaseLevel(bool v) { _releaseLevel = v; }
    int ParentSelect() const { return _parentSelect; }
    void ParentSelect(int v) { _parentSelect = v; }
    int Type() const { return _type; }
    void Type(int v) { _type = v; }
    const std::string& Design() const { return _design; }
    void Design(std::string v) { _design = std::move(v); }
    int ColorNum() const { return _colorNum; }
    void ColorNum(int v) { _colorNum = v; }

    void SpriteLoad();
    void MemoryPrev();

protected:
    void Start() override;
    void Update() override;

private:
    void DrawRemove();
    void DrawAmount();
    void DrawDurable();
    void DrawEveryFrame();
    void DrawClothes();

    bool _prevRemove = false, _prevRemoveOthers = false;
    int _prevAmount = 0, _prevDurable = 0, _prevId = 0;
    SpritePtr _moneySprite;
};

// The window template's behaviour.
class SubMenuWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _windowAnim;
    std::vector<engine::Ref<engine::RectTransform>> _iconRectParent;
    std::vector<IconRect> _iconRect;
    std::vector<engine::Ref<engine::Animator>> _categoryAnim;
    engine::Ref<engine::RectTransform> _scrollbarRect;
    engine::Ref<engine::RectTransform> _windowArrow;
    engine::Ref<engine::Text> _windowDescription;
    engine::Ref<engine::Text> _windowTitle;
    engine::Ref<engine::Text> _itemEmpty;

    // The slots of page `page` when the template lists none: the page parent's children.
    const IconRect& Page(int page);
};

class SubMenuController : public SubMenuWindow {
public:
    enum class MenuMode { Meal = 0, Throw = 1, Disc = 2, FoodShop = 3, Interior = 4, MakeOver = 5, Renovation = 6, Clothes = 7 };
    static constexpr int WINDOW_LAYER = 0;
    static constexpr int CLOTH_COLOR_LAYER = 1;
    static constexpr const char* TAB_ANIMATOR_NORMAL = "FadeOut";
    static constexpr const char* TAB_ANIMATOR_HIGHLIGHTED = "FadeIn";
    static constexpr int ARRAY_CORRECTION = -1;
    static constexpr int ICON_MAX = 8;
    static constexpr float PAGE_HEIGHT = 360.0f;
    static constexpr float CARD_STEP = 117.0f;
    using OptBool = std::optional<bool>;

    // Scene data.
    std::shared_ptr<engine::TemplateAsset> _prefabWindow;
    int _categoryCnt = 0;
    int _buttonCnt = 0;
    std::shared_ptr<engine::TemplateAsset> _cursorPrefab;
    std::vector<engine::Ref<engine::Animator>> _parentButton;
    engine::Ref<CategoryManager> _categorySprite;
    std::vector<engine::Ref<engine::GameObject>> _petInfoParent;
    std::shared_ptr<engine::TemplateAsset> _prefabInfo;
    std::vector<engine::Ref<engine::Animator>> _fade;

    engine::Ref<engine::GameObject> _windowObj;
    engine::Ref<SubMenuWindow> _subMenuWindow;
    std::function<void(int, bool)> OnChangedTarget;
    std::function<void(int, int, bool)> OnChangedLayeredTarget;
    std::function<void(int)> OnChangedLayer;
    std::function<void(bool)> OnChangedSelected;
    std::function<void()> OnReturnParentMenu;
    std::function<void()> OnStartClose;
    std::function<void(int, int)> OnChangedParentIndex;
    int _petSelect = 0;
    std::vector<Animal> _petType;
    engine::Ref<engine::GameObject> _cursor;
    std::vector<CatecoryStrage> _categoryStrage;
    std::vector<IconData> _categoryStrageAll;
    std::vector<engine::Ref<engine::Animator>> _petInfoAnim;
    std::vector<engine::Ref<engine::Image>> _petInfoOn, _petInfoOff;
    int _categorySelect = 0;
    int _parentSelect = 0;
    int _buttonSelect = 0;
    std::vector<int> _iconCount;
    bool _windowNow = false;
    bool _modeFinish = false;
    bool _selectComp = false;
    bool _fadeStart = false;
    bool _fadeOutAll = false;
    std::vector<IconData> _iconDataList;
    MenuMode _mode = MenuMode::Meal;
    int temp_id = 0;
    bool _windowFade = true;
    std::vector<std::optional<AnimalDataAccessor>> _tmpAnimalDataList;

    int PetMax() const { return _petMax; }
    void PetMax(int n);
    const std::vector<int>& IdMemory() const { return _idMemory; }
    std::vector<int>& IdMemory() { return _idMemory; }

    void InvokeOnChangedTarget(int id, bool is_new);
    void InvokeOnChangedLayeredTarget(int layer, int id, bool is_new);
    void InvokeOnChangedLayer(int layer);
    void InvokeOnChangedParentIndex(int prev, int crnt);
    void InvokeOnReturnParentMenu();
    void InvokeOnChangedSelected(bool selected);

    void CreateWindow();
    void CreateCursor();
    void Init();
    void ChangePetInfoActive();
    void PetStatusFillIn(int pet_num, const AnimalDataAccessor* animal_data);

    void WindoAnimControll(engine::Animator* anim, OptBool reset = {}, OptBool fade_in = {}, OptBool init = {});
    void CategoryAnimControll(int select);
    void SetAnimParentButton(int button_num, OptBool press, bool comp);
    void SetAnimWindowButton(int category, int button, OptBool press = {});
    void ChangeCategory();
    void ChangeCategorySprite(int page);
    void CursolPosChange(engine::GameObject* parent, bool lose);

    void WindowUpdate();
    void HideAllWindow();
    void GameStart();
    void CompFadeOut();

    void RemoveUpdate();
    void RemoveUpdateInterior();
    void AmountUpdate();
    void CreateParticle(engine::GameObject*, bool) {}

    // The closing event of a menu kind.
    static EventNotifier::Type ClosingEvent(MenuMode mode);

    // The icon of a slot (on its first child), or none.
    static IconManage* SlotIcon(engine::RectTransform* slot);
    // The icon under the cursor: the selected slot of the current category's page, or none.
    IconManage* CursorIcon();
    // Every icon of every category's page.
    void ForEachPageIcon(const std::function<void(IconManage&)>& visit);
    // The id remembered first (the one choice of a single-target menu); -1 when none.
    int RememberedId() const { return _idMemory.empty() ? -1 : _idMemory.front(); }

protected:
    int _petMax = 0;
    std::vector<int> _idMemory;

private:
    // Every slot that holds an icon, with its page and index.
    template <class F>
    void ForEachIcon(F&& visit);
};

}  // namespace Morvane
