#pragma once
// MealController: the meal mode's food menu, an item menu over the foods the player owns. The
// meal HUD sets the number of pets and fills their cards before the menu's first frame; the menu
// lists the owned foods for the kind of animal of the pet in focus (tabs: all, then chicken,
// beef, fish, mix), keeps the food chosen per pet (IdMemory, -1 = none) and announces the start
// (UI_OnSelectStartMealButton) or the leaving (UI_OnOutMealUI). With nothing owned it asks
// "Food_Go_Shop"; yes leaves the menu and tells the meal mode to go on into the food shop.
// The rules: a food with nothing left cannot be chosen; favourite marks follow the pet in focus;
// the start waits for the decide particle at most START_PARTICLE_WAIT seconds.
#include <memory>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "engine/ui/Graphic.h"
#include "save/AnimalDataAccessor.h"
#include "ui/menu/MenuCommon.h"

namespace Morvane {

enum class FoodFavorite { Normal = 0, Favorite = 1, VeryFavorite = 2 };

struct MealFoodIconParam : MenuIconParam {
    FoodMaterialType material = FoodMaterialType::Chicken;
    Animal target = Animal::Cat;
    FoodFavorite favorite = FoodFavorite::Normal;
};

class MealController : public MenuCommon<MealFoodIconParam> {
public:
    using FoodIconParam = MealFoodIconParam;
    static constexpr const char* EMPTY_TEXT_ID = "Meal_DoNotHaveItem";
    static constexpr const char* GO_SHOP_TEXT_ID = "Food_Go_Shop";
    static const std::vector<std::string> TAB_TEXT_ID_LIST;
    static constexpr int MEM_SIZE_MAX = 3;
    static constexpr int BUTTON_NUM_DIFF = 1;
    static constexpr float START_PARTICLE_WAIT = 2.0f;

    std::shared_ptr<engine::Sprite> _defaultSprite;

    int MemSize() const { return _memSize; }
    void MemSize(int size);
    std::vector<int>& IdMemory() { return _idMemory; }
    const std::vector<int>& IdMemory() const { return _idMemory; }
    int SelectItemCount() const { return _selectItemCnt; }
    State CurrentState() const { return _state; }

    // Fills the card of that pet (when it has one) and keeps the record; the pet's animal kind
    // decides the foods listed for it.
    void PetStatusFillIn(int pet_num, const AnimalDataAccessorPtr& accessor);
    void PetStatusFillIn(int pet_num, const AnimalDataAccessor* animal_data) override;
    void SwitchPetInfo(int move_val) override;
    int GetPetIndex() const;
    void OnChangeSelect(int id, bool selected) override;
    void ChangeAnimMainMenuButton(int index) override;
    void GetId();
    void ResetSelect();
    void HideAllWindow();
    void OnBackButton();
    // The window's decide: choose (or release) the food under the cursor, then start the meal.
    void OnDecide();

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;
    engine::Routine FinishModeCoroutine() override;

private:
    void BuildList();
    void TrimMainMenu();
    void AskGoShop();
    void RegisterBackKey(bool on);
    void RefreshFavorites();
    FoodFavorite FavoriteFor(int pet_index, int food_id) const;
    engine::Image* PetButtonImage(int index) const;
    void NamePetButton(int index, const FoodIconParam* food);
    engine::Routine StartRoutine_();

    int _memSize = 0;
    std::vector<int> _idMemory;
    int _selectItemCnt = 0;
    std::vector<engine::Ref<engine::GameObject>> _mainMenuButtonsTemp;
    bool _backKeyOn = false;
};

// The grid icon of the meal menu: picture, count ("x3"), the chosen mark and the favourite mark.
class MealMenuIcon : public engine::Behaviour, public IMenuIcon {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::GameObject> _favorite;
    engine::Ref<engine::Animator> _animator;

    engine::RectTransform* transform() override;
    engine::Animator* GetAnimator() override { return _animator.get(); }
    void SetParam(const MenuIconParam& param, bool remove_check) override;
};

}  // namespace Morvane
