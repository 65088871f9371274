#include "screens/achievement_list.h"

#include "platform/services/build_settings.h"

namespace qt {

const std::vector<std::pair<std::string, std::string>>& achievementList() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"conquistaMilhao", "Milionário: ganhe R$ 1 milhão no modo clássico"},
        {"conquistaLoboSolitario", "Lobo solitário: o milhão sem pulos nem ajudas"},
        {"conquistaTodosTemas", "Sabe-tudo: o milhão com os oito temas"},
        {"conquistaTemaM", "Só Matemática: o milhão com um único tema"},
        {"conquistaTemaG", "Só Geografia: o milhão com um único tema"},
        {"conquistaTemaH", "Só História: o milhão com um único tema"},
        {"conquistaTemaP", "Só Português: o milhão com um único tema"},
        {"conquistaTemaI", "Só Inglês: o milhão com um único tema"},
        {"conquistaTemaV", "Só Variedades: o milhão com um único tema"},
        {"conquistaTemaE", "Só Espanhol: o milhão com um único tema"},
        {"conquistaTemaC", "Só Ciências: o milhão com um único tema"},
        {"conquistaNivel1", "Nível Iniciante completado"},
        {"conquistaNivel2", "Nível Intermediário completado"},
        {"conquistaNivel3", "Nível Avançado completado"},
        {"conquistaNivel4", "Nível Mestre completado"},
        {"conquistaNivel5", "Nível Rei completado"},
        {"conquistaTempo15", "Contra o tempo: chegue à 15ª pergunta"},
        {"conquistaTempo20", "Contra o tempo: chegue à 20ª pergunta"},
        {"conquistaTempoEsgotadoCedo", "Relógio implacável: o tempo acabou cedo"},
        {"conquistaPerdeuUltima", "Quase lá: errou a pergunta do milhão"},
        {"conquistaContinuou", "Insaciável: continuou depois do milhão"},
        {"conquistaVoltaMilionaria", "Volta milionária: voltou ao menu com o milhão"},
        {"conquistaParou", "Prudente: parou o jogo"},
        {"conquistaTerceiroToque", "Indeciso: tocou três vezes numa resposta"},
        {"conquistaPuloNegado", "Sem pulos: tentou pular sem poder"},
        {"conquistaTrintaPulos", "Pula-pula: 30 pulos numa só partida do aplicativo"},
        {"conquistaSegundaAjuda", "Só uma ajuda: pediu duas na mesma pergunta"},
        {"conquistaSemMoedas", "Bolso vazio: faltaram moedas"},
        {"conquistaCartaRei", "Tirou o rei: nenhuma resposta eliminada"},
        {"conquistaCartaTres", "Tirou o três: três respostas eliminadas"},
        {"conquistaSemConvidados", "Sem convidados: jogou sem eles"},
        {"conquistaSemPlacas", "Sem placas: jogou sem os empresários"},
        {"conquistaSemTema", "Sem tema: tentou jogar sem escolher temas"},
        {"conquistaConectado", "Conectado: entrou nos serviços de jogos"},
        {"conquistaTrofeus", "Colecionador: tocou no troféu"},
    };
    return list;
}

std::map<std::string, std::string> leaderboardLabels() {
    return {{"placarOnlineGeral", "Geral"}, {"placarOnlineTempo", "Contra o Tempo"}};
}

std::string achievementPlatformId(const std::string& name) {
    const auto& list = achievementList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].first == name) {
            std::string n = std::to_string(i + 1);
            return std::string(settings::kAchievementPrefix) + std::string(2 - std::min<std::size_t>(2, n.size()), '0') + n;
        }
    return "";
}

}  // namespace qt
