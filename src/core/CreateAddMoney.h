#pragma once
// CreateAddMoney: pops a floating "+N" label each time the player gains money or tickets (the
// UI_DispAddPoint event, argument PointInfo). Labels close together in time stack downwards and
// wrap back to the top; a label and its holder vanish when the label's animation has played.
#include <any>
#include <memory>
#include <vector>

#include "core/WaitingBehaviour.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

class CreateAddMoney : public WaitingBehaviour {
public:
    struct PointInfo {
        int _point = 0;         // the amount gained
        bool _useTicket = false;
        int _ticketType = -1;   // the ticket kind, -1 for money
        PointInfo() = default;
        PointInfo(int point, bool useTicket, int ticketType)
            : _point(point), _useTicket(useTicket), _ticketType(ticketType) {}
        bool operator==(const PointInfo&) const = default;
    };

    std::shared_ptr<engine::TemplateAsset> _addPointTemplate;  // the label, with PopAddMoney and an animator
    engine::Ref<engine::Transform> _parent;
    float _prevTime = -1.0f;
    int _offsetIndex = 0;
    float _resetTime = 2.0f;
    float _offsetY = -40.0f;
    int _offsetDispMax = 15;

    void Start() override;
    void DispAddPoint(const std::any& arg);
};

// The "+N" label: the amount and the coin or ticket picture.
class PopAddMoney : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Text> _addPoint;
    std::vector<std::shared_ptr<engine::Sprite>> _ticketSprite;  // by TicketType

    // ticketType -1 keeps the template's picture.
    void SetPoint(int point, int ticketType);
};

}  // namespace Morvane
