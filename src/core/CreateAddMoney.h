#pragma once
// CreateAddMoney::PointInfo: one gain of money or tickets to show (the argument of the
// UI_DispAddPoint event).
namespace Morvane {

class CreateAddMoney {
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
};

}  // namespace Morvane
