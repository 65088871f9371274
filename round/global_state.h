#pragma once
// The one record of variables that every screen shares.
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/runtime/value.h"

namespace qt {

struct GlobalState : StateAccess {
    // Per game (reset by inicia).
    TextList listaPerguntasFeitas;
    TextList gLista;
    TextList gTemas;
    Value gResposta = Value("0");  // text or number; its text form decides
    double gCartaEscolhida = -1;
    double gLigeraAjuda = 1;
    double gCartas = 1;
    double gPlacas = 1;
    double gConvidados = 1;
    double gPular = 3;
    double gRodada = 1;
    Value gPremioFinal = Value(0);  // number 0 until a prize text is set
    std::string gModo;
    double gTempo = -1;
    double gLoboSolitario = 0;

    // Lasting.
    double coins = 0;
    double gQtdPulos = 0;
    std::string gAjuda;
    std::string gNome;
    std::string bannerId;
    std::string AppId;
    std::string ZoneId;
    std::string V4VCZoneId;

    bool get(const std::string& field, Value& out) const override;
    bool set(const std::string& field, const Value& v) override;
};

// The game's state, as the runtime holds it.
inline GlobalState& state(const Instance& in) { return static_cast<GlobalState&>(*in.rt().state()); }

}  // namespace qt
