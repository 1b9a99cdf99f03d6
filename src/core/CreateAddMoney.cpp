/*
 * Shows a label for a gain event. Start subscribes DispAddPoint, which works out the stacking
 * offset, builds a holder with the label under it, starts the wait that removes them and lets
 * PopAddMoney fill in the amount and picture.
 */
#include "core/CreateAddMoney.h"

#include <string>

#include "core/EventNotifier.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Morvane {

void CreateAddMoney::Start() {
    _parent = engine::Ref<engine::Transform>(transform()->parent());
    EventNotifier::AddListener(EventNotifier::Type::UI_DispAddPoint,
                               EventNotifier::WeakDelegate::Bind(this, &CreateAddMoney::DispAddPoint));
}

void CreateAddMoney::DispAddPoint(const std::any& arg) {
    // An argument of another type gives null and is ignored.
    const auto* info = std::any_cast<PointInfo>(&arg);
    if (!info) return;
    const float now = engine::Time::time();
    // The gap is measured from the previous gain. With the defaults, gains at 0, 1 and 1.5 s get y
    // 0, -40 and -80; one at 3.5 s starts again at 0. After index 14 (y -560) the next is 0.
    if (_prevTime >= 0.0f) {
        if (now - _prevTime >= _resetTime)
            _offsetIndex = 0;
        else
            _offsetIndex = (_offsetIndex + 1) % std::max(_offsetDispMax, 1);
    }
    _prevTime = now;

    const glm::vec3 offset(0.0f, _offsetY * static_cast<float>(_offsetIndex), 0.0f);
    engine::GameObject* holder = engine::GameObject::Create("Offset");
    holder->transform()->localPosition(offset);
    engine::GameObject* label = engine::Instantiate(_addPointTemplate);
    if (!label) {
        engine::Object::Destroy(holder);
        return;
    }
    label->transform()->SetParent(holder->transform(), true);
    holder->transform()->SetParent(_parent.get(), false);

    // The holder may be destroyed before the animation ends, so the callback keeps a Ref and
    // checks it.
    engine::Ref<engine::GameObject> holderRef(holder);
    WaitForAnim(label->GetComponent<engine::Animator>(), 0, [holderRef] {
        if (holderRef) engine::Object::Destroy(holderRef.get());
    });
    if (auto* pop = label->GetComponent<PopAddMoney>())
        pop->SetPoint(info->_point, info->_useTicket ? info->_ticketType : -1);
}

void PopAddMoney::SetPoint(int point, int ticketType) {
    if (ticketType != -1) {
        if (ticketType >= 0 && ticketType < static_cast<int>(_ticketSprite.size())) {
            if (_iconImage) _iconImage->sprite = _ticketSprite[ticketType];
        } else {
            // The amount is still written below.
            engine::Log::Error("PopAddMoney: no picture for ticket kind " + std::to_string(ticketType));
        }
    }
    if (_addPoint) _addPoint->text(std::to_string(point));
}

}  // namespace Morvane
