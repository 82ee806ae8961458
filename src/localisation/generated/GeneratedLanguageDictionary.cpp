#include <map>
#include <string>
#include <utility>
#include "localisation/generated/GeneratedLanguageDictionary.h"


namespace GeneratedLanguageDictionary  // written by runner import-translations: do not edit
{

	const TextTable GeneratedLcalizedTexts = TextTable
	{

		{ "START", 
			TextRow {
				{ LanguageId::Spanish, "EMPEZAR" }, 
				{ LanguageId::ChineseSimplified, "开\037始" }, 
				{ LanguageId::ChineseTraditional, "開\037始" }, 
				{ LanguageId::French, "JOUER" }, 
				{ LanguageId::Japanese, "開始" }, 
				{ LanguageId::German, "STARTEN" }, 
				{ LanguageId::Dutch, "BEGIN" }, 
				{ LanguageId::Portuguese, "INICIAR" }, 
				{ LanguageId::Italian, "INIZIA" }, 
				{ LanguageId::Korean, "출발하기" }, 
				{ LanguageId::Russian, "СТАРТ" }, 
			}
		},


		{ "READY", 
			TextRow {
				{ LanguageId::Spanish, "Listo" }, 
				{ LanguageId::ChineseSimplified, "预\037备" }, 
				{ LanguageId::ChineseTraditional, "準\037備" }, 
				{ LanguageId::French, "Prêt" }, 
				{ LanguageId::Japanese, "レディ" }, 
				{ LanguageId::German, "Bereit" }, 
				{ LanguageId::Dutch, "Klaar" }, 
				{ LanguageId::Portuguese, "pronto" }, 
				{ LanguageId::Italian, "Pronto" }, 
				{ LanguageId::Korean, "준비된" }, 
				{ LanguageId::Russian, "готов" }, 
			}
		},


		{ "GO!", 
			TextRow {
				{ LanguageId::Spanish, "¡VE!" }, 
				{ LanguageId::ChineseSimplified, "开\037始！" }, 
				{ LanguageId::ChineseTraditional, "開\037始！" }, 
				{ LanguageId::French, "GO !" }, 
				{ LanguageId::Japanese, "ゴー！" }, 
				{ LanguageId::German, "LOS!" }, 
				{ LanguageId::Dutch, "GAAN!" }, 
				{ LanguageId::Portuguese, "VÁ!" }, 
				{ LanguageId::Italian, "VIA!" }, 
				{ LanguageId::Korean, "시작!" }, 
				{ LanguageId::Russian, "МАРШ!" }, 
			}
		},


		{ "MENU", 
			TextRow {
				{ LanguageId::Spanish, "MENÚ" }, 
				{ LanguageId::ChineseSimplified, "菜\037单" }, 
				{ LanguageId::ChineseTraditional, "選\037單" }, 
				{ LanguageId::French, "MENU" }, 
				{ LanguageId::Japanese, "メニュー" }, 
				{ LanguageId::German, "MENÜ" }, 
				{ LanguageId::Dutch, "MENU" }, 
				{ LanguageId::Portuguese, "MENU" }, 
				{ LanguageId::Italian, "MENU" }, 
				{ LanguageId::Korean, "메뉴" }, 
				{ LanguageId::Russian, "МЕНЮ" }, 
			}
		},


		{ "CONTINUE", 
			TextRow {
				{ LanguageId::Spanish, "CONTINUAR" }, 
				{ LanguageId::ChineseSimplified, "继\037续" }, 
				{ LanguageId::ChineseTraditional, "繼\037續" }, 
				{ LanguageId::French, "CONTINUER" }, 
				{ LanguageId::Japanese, "つづける" }, 
				{ LanguageId::German, "WEITER" }, 
				{ LanguageId::Dutch, "DOORGAAN" }, 
				{ LanguageId::Portuguese, "CONTINUAR" }, 
				{ LanguageId::Italian, "CONTINUA" }, 
				{ LanguageId::Korean, "계속하기" }, 
				{ LanguageId::Russian, "ПРОДОЛЖИТЬ" }, 
			}
		},


		{ "SETTINGS", 
			TextRow {
				{ LanguageId::Spanish, "AJUSTES" }, 
				{ LanguageId::ChineseSimplified, "设\037置" }, 
				{ LanguageId::ChineseTraditional, "設\037定" }, 
				{ LanguageId::French, "PARAMÈTRES" }, 
				{ LanguageId::Japanese, "設定" }, 
				{ LanguageId::German, "EINSTELLUNGEN" }, 
				{ LanguageId::Dutch, "INSTELLINGEN" }, 
				{ LanguageId::Portuguese, "CONFIGURAÇÕES" }, 
				{ LanguageId::Italian, "IMPOSTAZIONI" }, 
				{ LanguageId::Korean, "설정" }, 
				{ LanguageId::Russian, "НАСТРОЙКИ" }, 
			}
		},


		{ "PAUSE", 
			TextRow {
				{ LanguageId::Spanish, "PAUSA" }, 
				{ LanguageId::ChineseSimplified, "暂\037停" }, 
				{ LanguageId::ChineseTraditional, "暫\037停" }, 
				{ LanguageId::French, "PAUSE" }, 
				{ LanguageId::Japanese, "ポーズ" }, 
				{ LanguageId::German, "PAUSE" }, 
				{ LanguageId::Dutch, "PAUZE" }, 
				{ LanguageId::Portuguese, "PAUSA" }, 
				{ LanguageId::Italian, "PAUSA" }, 
				{ LanguageId::Korean, "일시 정지" }, 
				{ LanguageId::Russian, "ПАУЗА" }, 
			}
		},


		{ "PAUSED", 
			TextRow {
				{ LanguageId::Spanish, "EN PAUSA" }, 
				{ LanguageId::ChineseSimplified, "已\037暂\037停" }, 
				{ LanguageId::ChineseTraditional, "已\037暫\037停" }, 
				{ LanguageId::French, "EN PAUSE" }, 
				{ LanguageId::Japanese, "一時停止中" }, 
				{ LanguageId::German, "PAUSIERT" }, 
				{ LanguageId::Dutch, "GEPAUZEERD" }, 
				{ LanguageId::Portuguese, "PAUSADO" }, 
				{ LanguageId::Italian, "IN PAUSA" }, 
				{ LanguageId::Korean, "일시 정지됨" }, 
				{ LanguageId::Russian, "НА ПАУЗЕ" }, 
			}
		},


		{ "RESUME", 
			TextRow {
				{ LanguageId::Spanish, "REANUDAR" }, 
				{ LanguageId::ChineseSimplified, "继\037续\037游\037戏" }, 
				{ LanguageId::ChineseTraditional, "繼\037續\037遊\037戲" }, 
				{ LanguageId::French, "REPRENDRE" }, 
				{ LanguageId::Japanese, "再開" }, 
				{ LanguageId::German, "FORTSETZEN" }, 
				{ LanguageId::Dutch, "HERVATTEN" }, 
				{ LanguageId::Portuguese, "RETOMAR" }, 
				{ LanguageId::Italian, "RIPRENDI" }, 
				{ LanguageId::Korean, "이어하기" }, 
				{ LanguageId::Russian, "ПРОДОЛЖИТЬ" }, 
			}
		},


		{ "RETRY", 
			TextRow {
				{ LanguageId::Spanish, "REINTENTAR" }, 
				{ LanguageId::ChineseSimplified, "重\037试" }, 
				{ LanguageId::ChineseTraditional, "重\037試" }, 
				{ LanguageId::French, "RÉESSAYER" }, 
				{ LanguageId::Japanese, "リトライ" }, 
				{ LanguageId::German, "NOCHMAL" }, 
				{ LanguageId::Dutch, "OPNIEUW" }, 
				{ LanguageId::Portuguese, "TENTAR DE NOVO" }, 
				{ LanguageId::Italian, "RIPROVA" }, 
				{ LanguageId::Korean, "다시 하기" }, 
				{ LanguageId::Russian, "ЕЩЁ РАЗ" }, 
			}
		},


		{ "GAME OVER", 
			TextRow {
				{ LanguageId::Spanish, "FIN DEL JUEGO" }, 
				{ LanguageId::ChineseSimplified, "游\037戏\037结\037束" }, 
				{ LanguageId::ChineseTraditional, "遊\037戲\037結\037束" }, 
				{ LanguageId::French, "PARTIE TERMINÉE" }, 
				{ LanguageId::Japanese, "ゲームオーバー" }, 
				{ LanguageId::German, "SPIEL VORBEI" }, 
				{ LanguageId::Dutch, "GAME OVER" }, 
				{ LanguageId::Portuguese, "FIM DE JOGO" }, 
				{ LanguageId::Italian, "GAME OVER" }, 
				{ LanguageId::Korean, "게임 오버" }, 
				{ LanguageId::Russian, "ИГРА ОКОНЧЕНА" }, 
			}
		},


		{ "Level", 
			TextRow {
				{ LanguageId::Spanish, "Nivel" }, 
				{ LanguageId::ChineseSimplified, "关\037卡" }, 
				{ LanguageId::ChineseTraditional, "關\037卡" }, 
				{ LanguageId::French, "Niveau" }, 
				{ LanguageId::Japanese, "レベル" }, 
				{ LanguageId::German, "Level" }, 
				{ LanguageId::Dutch, "Level" }, 
				{ LanguageId::Portuguese, "Nível" }, 
				{ LanguageId::Italian, "Livello" }, 
				{ LanguageId::Korean, "레벨" }, 
				{ LanguageId::Russian, "Уровень" }, 
			}
		},


		{ "FROM LEVEL {0}", 
			TextRow {
				{ LanguageId::Spanish, "A partir del nivel {0}" }, 
				{ LanguageId::ChineseSimplified, "从\037级\037别\037{0}" }, 
				{ LanguageId::ChineseTraditional, "從\037級\037別\037{0}" }, 
				{ LanguageId::French, "DE NIVEAU {0}" }, 
				{ LanguageId::Japanese, "レベルから\037{0}" }, 
				{ LanguageId::German, "VON LEVEL {0}" }, 
				{ LanguageId::Dutch, "Vanaf level {0}" }, 
				{ LanguageId::Portuguese, "DE NÍVEL {0}" }, 
				{ LanguageId::Italian, "DAL LIVELLO {0}" }, 
				{ LanguageId::Korean, "에서 수평 {0}" }, 
				{ LanguageId::Russian, "ОТ УРОВНЯ {0}" }, 
			}
		},


		{ "SCORE: {0}", 
			TextRow {
				{ LanguageId::Spanish, "PUNTUACIÓN: {0}" }, 
				{ LanguageId::ChineseSimplified, "成\037绩： {0}" }, 
				{ LanguageId::ChineseTraditional, "成\037績： {0}" }, 
				{ LanguageId::French, "SCORE : {0}" }, 
				{ LanguageId::Japanese, "スコア：\037{0}" }, 
				{ LanguageId::German, "PUNKTE: {0}" }, 
				{ LanguageId::Dutch, "SCORE: {0}" }, 
				{ LanguageId::Portuguese, "PONTUAÇÃO: {0}" }, 
				{ LanguageId::Italian, "PUNTEGGIO: {0}" }, 
				{ LanguageId::Korean, "점수: {0}" }, 
				{ LanguageId::Russian, "СЧЁТ: {0}" }, 
			}
		},


		{ "GO", 
			TextRow {
				{ LanguageId::Spanish, "YA" }, 
				{ LanguageId::ChineseSimplified, "出\037发" }, 
				{ LanguageId::ChineseTraditional, "出\037發" }, 
				{ LanguageId::French, "EN ROUTE" }, 
				{ LanguageId::Japanese, "ゴー" }, 
				{ LanguageId::German, "LOS" }, 
				{ LanguageId::Dutch, "GA" }, 
				{ LanguageId::Portuguese, "JÁ" }, 
				{ LanguageId::Italian, "VAI" }, 
				{ LanguageId::Korean, "출발" }, 
				{ LanguageId::Russian, "ВПЕРЁД" }, 
			}
		},


		{ "Warning", 
			TextRow {
				{ LanguageId::Spanish, "Aviso" }, 
				{ LanguageId::ChineseSimplified, "警\037告" }, 
				{ LanguageId::ChineseTraditional, "警\037告" }, 
				{ LanguageId::French, "Attention" }, 
				{ LanguageId::Japanese, "警告" }, 
				{ LanguageId::German, "Warnung" }, 
				{ LanguageId::Dutch, "Waarschuwing" }, 
				{ LanguageId::Portuguese, "Aviso" }, 
				{ LanguageId::Italian, "Attenzione" }, 
				{ LanguageId::Korean, "경고" }, 
				{ LanguageId::Russian, "Внимание" }, 
			}
		},


		{ "CONTINUE?", 
			TextRow {
				{ LanguageId::Spanish, "¿CONTINUAR?" }, 
				{ LanguageId::ChineseSimplified, "继\037续？" }, 
				{ LanguageId::ChineseTraditional, "繼\037續？" }, 
				{ LanguageId::French, "CONTINUER ?" }, 
				{ LanguageId::Japanese, "つづける？" }, 
				{ LanguageId::German, "WEITER?" }, 
				{ LanguageId::Dutch, "DOORGAAN?" }, 
				{ LanguageId::Portuguese, "CONTINUAR?" }, 
				{ LanguageId::Italian, "CONTINUARE?" }, 
				{ LanguageId::Korean, "계속할까요?" }, 
				{ LanguageId::Russian, "ПРОДОЛЖИТЬ?" }, 
			}
		},


		{ "CHECKPOINTS", 
			TextRow {
				{ LanguageId::Spanish, "PUNTOS DE CONTROL" }, 
				{ LanguageId::ChineseSimplified, "检\037查\037点" }, 
				{ LanguageId::ChineseTraditional, "檢\037查\037點" }, 
				{ LanguageId::French, "POINTS DE CONTRÔLE" }, 
				{ LanguageId::Japanese, "チェックポイント" }, 
				{ LanguageId::German, "CHECKPOINTS" }, 
				{ LanguageId::Dutch, "CHECKPOINTS" }, 
				{ LanguageId::Portuguese, "PONTOS DE CONTROLE" }, 
				{ LanguageId::Italian, "CHECKPOINT" }, 
				{ LanguageId::Korean, "체크포인트" }, 
				{ LanguageId::Russian, "КОНТРОЛЬНЫЕ ТОЧКИ" }, 
			}
		},


		{ "GET IT", 
			TextRow {
				{ LanguageId::Spanish, "OBTENER" }, 
				{ LanguageId::ChineseSimplified, "领\037取" }, 
				{ LanguageId::ChineseTraditional, "領\037取" }, 
				{ LanguageId::French, "OBTENIR" }, 
				{ LanguageId::Japanese, "ゲット" }, 
				{ LanguageId::German, "HOLEN" }, 
				{ LanguageId::Dutch, "PAKKEN" }, 
				{ LanguageId::Portuguese, "PEGAR" }, 
				{ LanguageId::Italian, "PRENDI" }, 
				{ LanguageId::Korean, "받기" }, 
				{ LanguageId::Russian, "ЗАБРАТЬ" }, 
			}
		},


		{ "BACK", 
			TextRow {
				{ LanguageId::Spanish, "ATRÁS" }, 
				{ LanguageId::ChineseSimplified, "返\037回" }, 
				{ LanguageId::ChineseTraditional, "返\037回" }, 
				{ LanguageId::French, "RETOUR" }, 
				{ LanguageId::Japanese, "戻る" }, 
				{ LanguageId::German, "ZURÜCK" }, 
				{ LanguageId::Dutch, "TERUG" }, 
				{ LanguageId::Portuguese, "VOLTAR" }, 
				{ LanguageId::Italian, "INDIETRO" }, 
				{ LanguageId::Korean, "뒤로" }, 
				{ LanguageId::Russian, "НАЗАД" }, 
			}
		},


		{ "SHARE", 
			TextRow {
				{ LanguageId::Spanish, "COMPARTIR" }, 
				{ LanguageId::ChineseSimplified, "分\037享" }, 
				{ LanguageId::ChineseTraditional, "分\037享" }, 
				{ LanguageId::French, "PARTAGER" }, 
				{ LanguageId::Japanese, "シェア" }, 
				{ LanguageId::German, "TEILEN" }, 
				{ LanguageId::Dutch, "DELEN" }, 
				{ LanguageId::Portuguese, "COMPARTILHAR" }, 
				{ LanguageId::Italian, "CONDIVIDI" }, 
				{ LanguageId::Korean, "공유" }, 
				{ LanguageId::Russian, "ПОДЕЛИТЬСЯ" }, 
			}
		},


		{ "Loading", 
			TextRow {
				{ LanguageId::Spanish, "CARGANDO" }, 
				{ LanguageId::ChineseSimplified, "加\037载\037中" }, 
				{ LanguageId::ChineseTraditional, "加\037載\037中" }, 
				{ LanguageId::French, "CHARGEMENT" }, 
				{ LanguageId::Japanese, "読み\037込み\037中" }, 
				{ LanguageId::German, "LADEN" }, 
				{ LanguageId::Dutch, "Bezig met laden" }, 
				{ LanguageId::Portuguese, "CARREGANDO" }, 
				{ LanguageId::Italian, "IN\nCARICAMENTO" }, 
				{ LanguageId::Korean, "로딩하는 중" }, 
				{ LanguageId::Russian, "ИДЕТ ЗАГРУЗКА" }, 
			}
		},


		{ "COMPLETED", 
			TextRow {
				{ LanguageId::Spanish, "COMPLETADO" }, 
				{ LanguageId::ChineseSimplified, "已\037完\037成" }, 
				{ LanguageId::ChineseTraditional, "已\037完\037成" }, 
				{ LanguageId::French, "TERMINÉ" }, 
				{ LanguageId::Japanese, "クリア" }, 
				{ LanguageId::German, "ABGESCHLOSSEN" }, 
				{ LanguageId::Dutch, "VOLTOOID" }, 
				{ LanguageId::Portuguese, "CONCLUÍDO" }, 
				{ LanguageId::Italian, "COMPLETATO" }, 
				{ LanguageId::Korean, "완료" }, 
				{ LanguageId::Russian, "ПРОЙДЕНО" }, 
			}
		},


		{ "RATE US", 
			TextRow {
				{ LanguageId::Spanish, "VALÓRANOS" }, 
				{ LanguageId::ChineseSimplified, "给\037我\037们\037评\037分" }, 
				{ LanguageId::ChineseTraditional, "為\037我\037們\037評\037分" }, 
				{ LanguageId::French, "NOTE-NOUS" }, 
				{ LanguageId::Japanese, "評価する" }, 
				{ LanguageId::German, "BEWERTE UNS" }, 
				{ LanguageId::Dutch, "BEOORDEEL ONS" }, 
				{ LanguageId::Portuguese, "AVALIE-NOS" }, 
				{ LanguageId::Italian, "VALUTACI" }, 
				{ LanguageId::Korean, "평가하기" }, 
				{ LanguageId::Russian, "ОЦЕНИТЕ НАС" }, 
			}
		},


		{ "Moves", 
			TextRow {
				{ LanguageId::Spanish, "Movimientos" }, 
				{ LanguageId::ChineseSimplified, "步\037数" }, 
				{ LanguageId::ChineseTraditional, "步\037數" }, 
				{ LanguageId::French, "Coups" }, 
				{ LanguageId::Japanese, "手数" }, 
				{ LanguageId::German, "Züge" }, 
				{ LanguageId::Dutch, "Zetten" }, 
				{ LanguageId::Portuguese, "Movimentos" }, 
				{ LanguageId::Italian, "Mosse" }, 
				{ LanguageId::Korean, "이동 횟수" }, 
				{ LanguageId::Russian, "Ходы" }, 
			}
		},


		{ "LEVEL CLEARED!", 
			TextRow {
				{ LanguageId::Spanish, "¡NIVEL SUPERADO!" }, 
				{ LanguageId::ChineseSimplified, "过\037关！" }, 
				{ LanguageId::ChineseTraditional, "過\037關！" }, 
				{ LanguageId::French, "NIVEAU TERMINÉ !" }, 
				{ LanguageId::Japanese, "レベルクリア！" }, 
				{ LanguageId::German, "LEVEL GESCHAFFT!" }, 
				{ LanguageId::Dutch, "LEVEL GEHAALD!" }, 
				{ LanguageId::Portuguese, "NÍVEL CONCLUÍDO!" }, 
				{ LanguageId::Italian, "LIVELLO SUPERATO!" }, 
				{ LanguageId::Korean, "레벨 클리어!" }, 
				{ LanguageId::Russian, "УРОВЕНЬ ПРОЙДЕН!" }, 
			}
		},


		{ "NEXT", 
			TextRow {
				{ LanguageId::Spanish, "SIGUIENTE" }, 
				{ LanguageId::ChineseSimplified, "下\037一\037关" }, 
				{ LanguageId::ChineseTraditional, "下\037一\037關" }, 
				{ LanguageId::French, "SUIVANT" }, 
				{ LanguageId::Japanese, "つぎへ" }, 
				{ LanguageId::German, "WEITER" }, 
				{ LanguageId::Dutch, "VOLGENDE" }, 
				{ LanguageId::Portuguese, "PRÓXIMO" }, 
				{ LanguageId::Italian, "AVANTI" }, 
				{ LanguageId::Korean, "다음" }, 
				{ LanguageId::Russian, "ДАЛЕЕ" }, 
			}
		},


		{ "REPLAY", 
			TextRow {
				{ LanguageId::Spanish, "REPETIR" }, 
				{ LanguageId::ChineseSimplified, "重\037玩" }, 
				{ LanguageId::ChineseTraditional, "重\037玩" }, 
				{ LanguageId::French, "REJOUER" }, 
				{ LanguageId::Japanese, "もう\037一度" }, 
				{ LanguageId::German, "NOCHMAL SPIELEN" }, 
				{ LanguageId::Dutch, "OPNIEUW SPELEN" }, 
				{ LanguageId::Portuguese, "JOGAR DE NOVO" }, 
				{ LanguageId::Italian, "RIGIOCA" }, 
				{ LanguageId::Korean, "다시 플레이" }, 
				{ LanguageId::Russian, "ПЕРЕИГРАТЬ" }, 
			}
		},


		{ "HINTS", 
			TextRow {
				{ LanguageId::Spanish, "PISTAS" }, 
				{ LanguageId::ChineseSimplified, "提\037示" }, 
				{ LanguageId::ChineseTraditional, "提\037示" }, 
				{ LanguageId::French, "ASTUCES" }, 
				{ LanguageId::Japanese, "ヒント" }, 
				{ LanguageId::German, "TIPPS" }, 
				{ LanguageId::Dutch, "HINTS" }, 
				{ LanguageId::Portuguese, "DICAS" }, 
				{ LanguageId::Italian, "SUGGERIMENTI" }, 
				{ LanguageId::Korean, "힌트" }, 
				{ LanguageId::Russian, "ПОДСКАЗКИ" }, 
			}
		},


		{ "CONGRATULATION", 
			TextRow {
				{ LanguageId::Spanish, "ENHORABUENA" }, 
				{ LanguageId::ChineseSimplified, "恭\037喜" }, 
				{ LanguageId::ChineseTraditional, "恭\037喜" }, 
				{ LanguageId::French, "FÉLICITATIONS" }, 
				{ LanguageId::Japanese, "おめでとう" }, 
				{ LanguageId::German, "GLÜCKWUNSCH" }, 
				{ LanguageId::Dutch, "GEFELICITEERD" }, 
				{ LanguageId::Portuguese, "PARABÉNS" }, 
				{ LanguageId::Italian, "CONGRATULAZIONI" }, 
				{ LanguageId::Korean, "축하합니다" }, 
				{ LanguageId::Russian, "ПОЗДРАВЛЯЕМ" }, 
			}
		},


		{ "LOCKED", 
			TextRow {
				{ LanguageId::Spanish, "BLOQUEADO" }, 
				{ LanguageId::ChineseSimplified, "锁\037定" }, 
				{ LanguageId::ChineseTraditional, "鎖\037定" }, 
				{ LanguageId::French, "FERMÉ À CLEF" }, 
				{ LanguageId::Japanese, "ロック" }, 
				{ LanguageId::German, "VERSCHLOSSEN" }, 
				{ LanguageId::Dutch, "OP SLOT" }, 
				{ LanguageId::Portuguese, "BLOQUEADO" }, 
				{ LanguageId::Italian, "BLOCCATO" }, 
				{ LanguageId::Korean, "잠금" }, 
				{ LanguageId::Russian, "запертый" }, 
			}
		},


		{ "TRY AGAIN", 
			TextRow {
				{ LanguageId::Spanish, "INTÉNTALO DE NUEVO" }, 
				{ LanguageId::ChineseSimplified, "再\037试\037一\037次" }, 
				{ LanguageId::ChineseTraditional, "再\037試\037一\037次" }, 
				{ LanguageId::French, "RÉESSAIE" }, 
				{ LanguageId::Japanese, "もう\037一度挑戦" }, 
				{ LanguageId::German, "NOCH EINMAL" }, 
				{ LanguageId::Dutch, "PROBEER OPNIEUW" }, 
				{ LanguageId::Portuguese, "TENTE NOVAMENTE" }, 
				{ LanguageId::Italian, "RIPROVA" }, 
				{ LanguageId::Korean, "다시 도전" }, 
				{ LanguageId::Russian, "ПОПРОБУЙ ЕЩЁ" }, 
			}
		},


		{ "YOU WIN!", 
			TextRow {
				{ LanguageId::Spanish, "¡TÚ GANAS!" }, 
				{ LanguageId::ChineseSimplified, "你\037赢\037了！" }, 
				{ LanguageId::ChineseTraditional, "你\037贏\037了！" }, 
				{ LanguageId::French, "TU AS GAGNÉ !" }, 
				{ LanguageId::Japanese, "YOU WIN！" }, 
				{ LanguageId::German, "DU GEWINNST!" }, 
				{ LanguageId::Dutch, "JIJ WINT!" }, 
				{ LanguageId::Portuguese, "VOCÊ GANHA!" }, 
				{ LanguageId::Italian, "HAI VINTO!" }, 
				{ LanguageId::Korean, "네가 이겼다!" }, 
				{ LanguageId::Russian, "ТЫ ПОБЕДИЛ!" }, 
			}
		},


		{ "Mission: Protect the Spaceships", 
			TextRow {
				{ LanguageId::Spanish, "Misión: protege las naves espaciales" }, 
				{ LanguageId::ChineseSimplified, "任\037务：\037保\037护\037飞\037船" }, 
				{ LanguageId::ChineseTraditional, "任\037務：\037保\037護\037飛\037船" }, 
				{ LanguageId::French, "Mission : protège les vaisseaux spatiaux" }, 
				{ LanguageId::Japanese, "ミッション：\037宇宙船を\037守れ" }, 
				{ LanguageId::German, "Mission: Beschütze die Raumschiffe" }, 
				{ LanguageId::Dutch, "Missie: bescherm de ruimteschepen" }, 
				{ LanguageId::Portuguese, "Missão: proteja as naves espaciais" }, 
				{ LanguageId::Italian, "Missione: proteggi le astronavi" }, 
				{ LanguageId::Korean, "임무: 우주선을 지켜라" }, 
				{ LanguageId::Russian, "Миссия: защити космические корабли" }, 
			}
		},


		{ "Attempt remaining", 
			TextRow {
				{ LanguageId::Spanish, "Intentos restantes" }, 
				{ LanguageId::ChineseSimplified, "剩\037余\037次\037数" }, 
				{ LanguageId::ChineseTraditional, "剩\037餘\037次\037數" }, 
				{ LanguageId::French, "Essais restants" }, 
				{ LanguageId::Japanese, "残り\037回数" }, 
				{ LanguageId::German, "Verbleibende Versuche" }, 
				{ LanguageId::Dutch, "Resterende pogingen" }, 
				{ LanguageId::Portuguese, "Tentativas restantes" }, 
				{ LanguageId::Italian, "Tentativi rimasti" }, 
				{ LanguageId::Korean, "남은 시도" }, 
				{ LanguageId::Russian, "Осталось попыток" }, 
			}
		},


		{ "LANGUAGE", 
			TextRow {
				{ LanguageId::Spanish, "IDIOMA" }, 
				{ LanguageId::ChineseSimplified, "语\037言" }, 
				{ LanguageId::ChineseTraditional, "語\037言" }, 
				{ LanguageId::French, "LANGUE" }, 
				{ LanguageId::Japanese, "言語" }, 
				{ LanguageId::German, "SPRACHE" }, 
				{ LanguageId::Dutch, "TAAL" }, 
				{ LanguageId::Portuguese, "LÍNGUA" }, 
				{ LanguageId::Italian, "LINGUAGGIO" }, 
				{ LanguageId::Korean, "언어" }, 
				{ LanguageId::Russian, "ЯЗЫК" }, 
			}
		},


		{ "VESKARIN", 
			TextRow {
				{ LanguageId::Spanish, "VESKARIN" }, 
				{ LanguageId::ChineseSimplified, "维\037斯\037卡\037林" }, 
				{ LanguageId::ChineseTraditional, "維\037斯\037卡\037林" }, 
				{ LanguageId::French, "VESKARIN" }, 
				{ LanguageId::Japanese, "ヴェスカリン" }, 
				{ LanguageId::German, "VESKARIN" }, 
				{ LanguageId::Dutch, "VESKARIN" }, 
				{ LanguageId::Portuguese, "VESKARIN" }, 
				{ LanguageId::Italian, "VESKARIN" }, 
				{ LanguageId::Korean, "베스카린" }, 
				{ LanguageId::Russian, "ВЕСКАРИН" }, 
			}
		},


		{ "Shooting", 
			TextRow {
				{ LanguageId::Spanish, "Disparos" }, 
				{ LanguageId::ChineseSimplified, "射\037击" }, 
				{ LanguageId::ChineseTraditional, "射\037擊" }, 
				{ LanguageId::French, "Tir" }, 
				{ LanguageId::Japanese, "シューティング" }, 
				{ LanguageId::German, "Schießen" }, 
				{ LanguageId::Dutch, "Schieten" }, 
				{ LanguageId::Portuguese, "Tiro" }, 
				{ LanguageId::Italian, "Tiro" }, 
				{ LanguageId::Korean, "사격" }, 
				{ LanguageId::Russian, "Стрельба" }, 
			}
		},


		{ "Orbit", 
			TextRow {
				{ LanguageId::Spanish, "Órbita" }, 
				{ LanguageId::ChineseSimplified, "轨\037道" }, 
				{ LanguageId::ChineseTraditional, "軌\037道" }, 
				{ LanguageId::French, "Orbite" }, 
				{ LanguageId::Japanese, "軌道" }, 
				{ LanguageId::German, "Umlaufbahn" }, 
				{ LanguageId::Dutch, "Baan" }, 
				{ LanguageId::Portuguese, "Órbita" }, 
				{ LanguageId::Italian, "Orbita" }, 
				{ LanguageId::Korean, "궤도" }, 
				{ LanguageId::Russian, "Орбита" }, 
			}
		},


		{ "Lives remaining", 
			TextRow {
				{ LanguageId::Spanish, "Vidas restantes" }, 
				{ LanguageId::ChineseSimplified, "剩\037余\037生\037命" }, 
				{ LanguageId::ChineseTraditional, "剩\037餘\037生\037命" }, 
				{ LanguageId::French, "Vies restantes" }, 
				{ LanguageId::Japanese, "残り\037ライフ" }, 
				{ LanguageId::German, "Verbleibende Leben" }, 
				{ LanguageId::Dutch, "Resterende levens" }, 
				{ LanguageId::Portuguese, "Vidas restantes" }, 
				{ LanguageId::Italian, "Vite rimaste" }, 
				{ LanguageId::Korean, "남은 생명" }, 
				{ LanguageId::Russian, "Осталось жизней" }, 
			}
		},


		{ "Get more lives", 
			TextRow {
				{ LanguageId::Spanish, "Consigue más vidas" }, 
				{ LanguageId::ChineseSimplified, "获\037取\037更\037多\037生\037命" }, 
				{ LanguageId::ChineseTraditional, "獲\037取\037更\037多\037生\037命" }, 
				{ LanguageId::French, "Obtenir plus de vies" }, 
				{ LanguageId::Japanese, "ライフを\037増やす" }, 
				{ LanguageId::German, "Mehr Leben holen" }, 
				{ LanguageId::Dutch, "Meer levens krijgen" }, 
				{ LanguageId::Portuguese, "Ganhe mais vidas" }, 
				{ LanguageId::Italian, "Ottieni più vite" }, 
				{ LanguageId::Korean, "생명 더 받기" }, 
				{ LanguageId::Russian, "Получить больше жизней" }, 
			}
		},


		{ "Mission Completed", 
			TextRow {
				{ LanguageId::Spanish, "Misión cumplida" }, 
				{ LanguageId::ChineseSimplified, "任\037务\037完\037成" }, 
				{ LanguageId::ChineseTraditional, "任\037務\037完\037成" }, 
				{ LanguageId::French, "Mission accomplie" }, 
				{ LanguageId::Japanese, "ミッション\037完了" }, 
				{ LanguageId::German, "Mission erfüllt" }, 
				{ LanguageId::Dutch, "Missie voltooid" }, 
				{ LanguageId::Portuguese, "Missão cumprida" }, 
				{ LanguageId::Italian, "Missione compiuta" }, 
				{ LanguageId::Korean, "임무 완료" }, 
				{ LanguageId::Russian, "Миссия выполнена" }, 
			}
		},


		{ "Coming soon", 
			TextRow {
				{ LanguageId::Spanish, "Próximamente" }, 
				{ LanguageId::ChineseSimplified, "敬\037请\037期\037待" }, 
				{ LanguageId::ChineseTraditional, "敬\037請\037期\037待" }, 
				{ LanguageId::French, "Bientôt disponible" }, 
				{ LanguageId::Japanese, "近日公開" }, 
				{ LanguageId::German, "Demnächst" }, 
				{ LanguageId::Dutch, "Binnenkort" }, 
				{ LanguageId::Portuguese, "Em breve" }, 
				{ LanguageId::Italian, "Prossimamente" }, 
				{ LanguageId::Korean, "출시 예정" }, 
				{ LanguageId::Russian, "Скоро" }, 
			}
		},


		{ "Murvo Zeppit", 
			TextRow {
				{ LanguageId::Spanish, "Murvo Zeppit" }, 
				{ LanguageId::ChineseSimplified, "穆\037尔\037沃\037·\037泽\037皮\037特" }, 
				{ LanguageId::ChineseTraditional, "穆\037爾\037沃\037·\037澤\037皮\037特" }, 
				{ LanguageId::French, "Murvo Zeppit" }, 
				{ LanguageId::Japanese, "ムルヴォ・\037ゼピット" }, 
				{ LanguageId::German, "Murvo Zeppit" }, 
				{ LanguageId::Dutch, "Murvo Zeppit" }, 
				{ LanguageId::Portuguese, "Murvo Zeppit" }, 
				{ LanguageId::Italian, "Murvo Zeppit" }, 
				{ LanguageId::Korean, "무르보 제핏" }, 
				{ LanguageId::Russian, "Мурво Зеппит" }, 
			}
		},


		{ "LEVEL 1", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 1" }, 
				{ LanguageId::ChineseSimplified, "第\0371\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0371\037關" }, 
				{ LanguageId::French, "NIVEAU 1" }, 
				{ LanguageId::Japanese, "レベル\0371" }, 
				{ LanguageId::German, "LEVEL 1" }, 
				{ LanguageId::Dutch, "LEVEL 1" }, 
				{ LanguageId::Portuguese, "NÍVEL 1" }, 
				{ LanguageId::Italian, "LIVELLO 1" }, 
				{ LanguageId::Korean, "레벨 1" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 1" }, 
			}
		},


		{ "LEVEL 2", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 2" }, 
				{ LanguageId::ChineseSimplified, "第\0372\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0372\037關" }, 
				{ LanguageId::French, "NIVEAU 2" }, 
				{ LanguageId::Japanese, "レベル\0372" }, 
				{ LanguageId::German, "LEVEL 2" }, 
				{ LanguageId::Dutch, "LEVEL 2" }, 
				{ LanguageId::Portuguese, "NÍVEL 2" }, 
				{ LanguageId::Italian, "LIVELLO 2" }, 
				{ LanguageId::Korean, "레벨 2" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 2" }, 
			}
		},


		{ "LEVEL 3", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 3" }, 
				{ LanguageId::ChineseSimplified, "第\0373\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0373\037關" }, 
				{ LanguageId::French, "NIVEAU 3" }, 
				{ LanguageId::Japanese, "レベル\0373" }, 
				{ LanguageId::German, "LEVEL 3" }, 
				{ LanguageId::Dutch, "LEVEL 3" }, 
				{ LanguageId::Portuguese, "NÍVEL 3" }, 
				{ LanguageId::Italian, "LIVELLO 3" }, 
				{ LanguageId::Korean, "레벨 3" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 3" }, 
			}
		},


		{ "LEVEL 4", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 4" }, 
				{ LanguageId::ChineseSimplified, "第\0374\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0374\037關" }, 
				{ LanguageId::French, "NIVEAU 4" }, 
				{ LanguageId::Japanese, "レベル\0374" }, 
				{ LanguageId::German, "LEVEL 4" }, 
				{ LanguageId::Dutch, "LEVEL 4" }, 
				{ LanguageId::Portuguese, "NÍVEL 4" }, 
				{ LanguageId::Italian, "LIVELLO 4" }, 
				{ LanguageId::Korean, "레벨 4" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 4" }, 
			}
		},


		{ "LEVEL 5", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 5" }, 
				{ LanguageId::ChineseSimplified, "第\0375\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0375\037關" }, 
				{ LanguageId::French, "NIVEAU 5" }, 
				{ LanguageId::Japanese, "レベル\0375" }, 
				{ LanguageId::German, "LEVEL 5" }, 
				{ LanguageId::Dutch, "LEVEL 5" }, 
				{ LanguageId::Portuguese, "NÍVEL 5" }, 
				{ LanguageId::Italian, "LIVELLO 5" }, 
				{ LanguageId::Korean, "레벨 5" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 5" }, 
			}
		},


		{ "LEVEL 6", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 6" }, 
				{ LanguageId::ChineseSimplified, "第\0376\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0376\037關" }, 
				{ LanguageId::French, "NIVEAU 6" }, 
				{ LanguageId::Japanese, "レベル\0376" }, 
				{ LanguageId::German, "LEVEL 6" }, 
				{ LanguageId::Dutch, "LEVEL 6" }, 
				{ LanguageId::Portuguese, "NÍVEL 6" }, 
				{ LanguageId::Italian, "LIVELLO 6" }, 
				{ LanguageId::Korean, "레벨 6" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 6" }, 
			}
		},


		{ "LEVEL 7", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 7" }, 
				{ LanguageId::ChineseSimplified, "第\0377\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0377\037關" }, 
				{ LanguageId::French, "NIVEAU 7" }, 
				{ LanguageId::Japanese, "レベル\0377" }, 
				{ LanguageId::German, "LEVEL 7" }, 
				{ LanguageId::Dutch, "LEVEL 7" }, 
				{ LanguageId::Portuguese, "NÍVEL 7" }, 
				{ LanguageId::Italian, "LIVELLO 7" }, 
				{ LanguageId::Korean, "레벨 7" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 7" }, 
			}
		},


		{ "LEVEL 8", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 8" }, 
				{ LanguageId::ChineseSimplified, "第\0378\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0378\037關" }, 
				{ LanguageId::French, "NIVEAU 8" }, 
				{ LanguageId::Japanese, "レベル\0378" }, 
				{ LanguageId::German, "LEVEL 8" }, 
				{ LanguageId::Dutch, "LEVEL 8" }, 
				{ LanguageId::Portuguese, "NÍVEL 8" }, 
				{ LanguageId::Italian, "LIVELLO 8" }, 
				{ LanguageId::Korean, "레벨 8" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 8" }, 
			}
		},


		{ "LEVEL 9", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 9" }, 
				{ LanguageId::ChineseSimplified, "第\0379\037关" }, 
				{ LanguageId::ChineseTraditional, "第\0379\037關" }, 
				{ LanguageId::French, "NIVEAU 9" }, 
				{ LanguageId::Japanese, "レベル\0379" }, 
				{ LanguageId::German, "LEVEL 9" }, 
				{ LanguageId::Dutch, "LEVEL 9" }, 
				{ LanguageId::Portuguese, "NÍVEL 9" }, 
				{ LanguageId::Italian, "LIVELLO 9" }, 
				{ LanguageId::Korean, "레벨 9" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 9" }, 
			}
		},


		{ "LEVEL 10", 
			TextRow {
				{ LanguageId::Spanish, "NIVEL 10" }, 
				{ LanguageId::ChineseSimplified, "第\03710\037关" }, 
				{ LanguageId::ChineseTraditional, "第\03710\037關" }, 
				{ LanguageId::French, "NIVEAU 10" }, 
				{ LanguageId::Japanese, "レベル\03710" }, 
				{ LanguageId::German, "LEVEL 10" }, 
				{ LanguageId::Dutch, "LEVEL 10" }, 
				{ LanguageId::Portuguese, "NÍVEL 10" }, 
				{ LanguageId::Italian, "LIVELLO 10" }, 
				{ LanguageId::Korean, "레벨 10" }, 
				{ LanguageId::Russian, "УРОВЕНЬ 10" }, 
			}
		},


		{ "Mission: Destroy Alien Creatures", 
			TextRow {
				{ LanguageId::Spanish, "Misión: destruye a las criaturas alienígenas" }, 
				{ LanguageId::ChineseSimplified, "任\037务：\037摧\037毁\037外\037星\037生\037物" }, 
				{ LanguageId::ChineseTraditional, "任\037務：\037摧\037毀\037外\037星\037生\037物" }, 
				{ LanguageId::French, "Mission : détruis les créatures extraterrestres" }, 
				{ LanguageId::Japanese, "ミッション：\037エイリアンを\037倒せ" }, 
				{ LanguageId::German, "Mission: Zerstöre die Alien-Kreaturen" }, 
				{ LanguageId::Dutch, "Missie: vernietig de buitenaardse wezens" }, 
				{ LanguageId::Portuguese, "Missão: destrua as criaturas alienígenas" }, 
				{ LanguageId::Italian, "Missione: distruggi le creature aliene" }, 
				{ LanguageId::Korean, "임무: 외계 생명체를 파괴하라" }, 
				{ LanguageId::Russian, "Миссия: уничтожь инопланетных существ" }, 
			}
		},


		{ "Mission: Eliminate Alien Creatures", 
			TextRow {
				{ LanguageId::Spanish, "Misión: elimina a las criaturas alienígenas" }, 
				{ LanguageId::ChineseSimplified, "任\037务：\037消\037灭\037外\037星\037生\037物" }, 
				{ LanguageId::ChineseTraditional, "任\037務：\037消\037滅\037外\037星\037生\037物" }, 
				{ LanguageId::French, "Mission : élimine les créatures extraterrestres" }, 
				{ LanguageId::Japanese, "ミッション：\037エイリアンを\037殲滅せよ" }, 
				{ LanguageId::German, "Mission: Eliminiere die Alien-Kreaturen" }, 
				{ LanguageId::Dutch, "Missie: schakel de buitenaardse wezens uit" }, 
				{ LanguageId::Portuguese, "Missão: elimine as criaturas alienígenas" }, 
				{ LanguageId::Italian, "Missione: elimina le creature aliene" }, 
				{ LanguageId::Korean, "임무: 외계 생명체를 제거하라" }, 
				{ LanguageId::Russian, "Миссия: ликвидируй инопланетных существ" }, 
			}
		},


		{ "Planet {0}", 
			TextRow {
				{ LanguageId::Spanish, "Planeta {0}" }, 
				{ LanguageId::ChineseSimplified, "星\037球\037{0}" }, 
				{ LanguageId::ChineseTraditional, "星\037球\037{0}" }, 
				{ LanguageId::French, "Planète {0}" }, 
				{ LanguageId::Japanese, "惑星{0}" }, 
				{ LanguageId::German, "Planet {0}" }, 
				{ LanguageId::Dutch, "Planet {0}" }, 
				{ LanguageId::Portuguese, "Planeta {0}" }, 
				{ LanguageId::Italian, "Planet {0}" }, 
				{ LanguageId::Korean, "행성 {0}" }, 
				{ LanguageId::Russian, "Планета {0}" }, 
			}
		},


		{ "Get", 
			TextRow {
				{ LanguageId::Spanish, "Obtener" }, 
				{ LanguageId::ChineseSimplified, "获\037取" }, 
				{ LanguageId::ChineseTraditional, "獲\037取" }, 
				{ LanguageId::French, "Obtenir" }, 
				{ LanguageId::Japanese, "入手" }, 
				{ LanguageId::German, "Holen" }, 
				{ LanguageId::Dutch, "Krijgen" }, 
				{ LanguageId::Portuguese, "Obter" }, 
				{ LanguageId::Italian, "Ottieni" }, 
				{ LanguageId::Korean, "받기" }, 
				{ LanguageId::Russian, "Получить" }, 
			}
		},


		{ "Best Score:", 
			TextRow {
				{ LanguageId::Spanish, "Mejor puntuación:" }, 
				{ LanguageId::ChineseSimplified, "最\037高\037分：" }, 
				{ LanguageId::ChineseTraditional, "最\037高\037分：" }, 
				{ LanguageId::French, "Meilleur score :" }, 
				{ LanguageId::Japanese, "ベストスコア：" }, 
				{ LanguageId::German, "Bestleistung:" }, 
				{ LanguageId::Dutch, "Beste score:" }, 
				{ LanguageId::Portuguese, "Melhor pontuação:" }, 
				{ LanguageId::Italian, "Miglior punteggio:" }, 
				{ LanguageId::Korean, "최고 점수:" }, 
				{ LanguageId::Russian, "Лучший счёт:" }, 
			}
		},


		{ "Play to Earn FREE Gift", 
			TextRow {
				{ LanguageId::Spanish, "Juega y gana un regalo GRATIS" }, 
				{ LanguageId::ChineseSimplified, "玩\037游\037戏\037赢\037免\037费\037礼\037物" }, 
				{ LanguageId::ChineseTraditional, "玩\037遊\037戲\037贏\037免\037費\037禮\037物" }, 
				{ LanguageId::French, "Joue pour gagner un cadeau GRATUIT" }, 
				{ LanguageId::Japanese, "プレイして\037無料\037ギフトを\037ゲット" }, 
				{ LanguageId::German, "Spiele und erhalte ein GRATIS-Geschenk" }, 
				{ LanguageId::Dutch, "Speel en verdien een GRATIS cadeau" }, 
				{ LanguageId::Portuguese, "Jogue para ganhar um presente GRÁTIS" }, 
				{ LanguageId::Italian, "Gioca per vincere un regalo GRATIS" }, 
				{ LanguageId::Korean, "플레이하고 무료 선물 받기" }, 
				{ LanguageId::Russian, "Играй и получи БЕСПЛАТНЫЙ подарок" }, 
			}
		},


		{ "Murvo Quenzel", 
			TextRow {
				{ LanguageId::Spanish, "Murvo Quenzel" }, 
				{ LanguageId::ChineseSimplified, "穆\037尔\037沃\037·\037昆\037泽\037尔" }, 
				{ LanguageId::ChineseTraditional, "穆\037爾\037沃\037·\037昆\037澤\037爾" }, 
				{ LanguageId::French, "Murvo Quenzel" }, 
				{ LanguageId::Japanese, "ムルヴォ・\037クエンツェル" }, 
				{ LanguageId::German, "Murvo Quenzel" }, 
				{ LanguageId::Dutch, "Murvo Quenzel" }, 
				{ LanguageId::Portuguese, "Murvo Quenzel" }, 
				{ LanguageId::Italian, "Murvo Quenzel" }, 
				{ LanguageId::Korean, "무르보 쿠엔첼" }, 
				{ LanguageId::Russian, "Мурво Квензель" }, 
			}
		},


		{ "Best Score: {0}", 
			TextRow {
				{ LanguageId::Spanish, "Mejor puntuación: {0}" }, 
				{ LanguageId::ChineseSimplified, "最\037好\037成\037绩：\037{0}" }, 
				{ LanguageId::ChineseTraditional, "最\037好\037成\037績：\037{0}" }, 
				{ LanguageId::French, "Meilleur score : {0}" }, 
				{ LanguageId::Japanese, "ベストスコア：\037{0}" }, 
				{ LanguageId::German, "Bester Score: {0}" }, 
				{ LanguageId::Dutch, "Beste Score: {0}" }, 
				{ LanguageId::Portuguese, "Melhor pontuação: {0}" }, 
				{ LanguageId::Italian, "Miglior punteggio: {0}" }, 
				{ LanguageId::Korean, "최고 점수: {0}" }, 
				{ LanguageId::Russian, "Лучший счёт: {0}" }, 
			}
		},


		{ "PROGRESS", 
			TextRow {
				{ LanguageId::Spanish, "PROGRESO" }, 
				{ LanguageId::ChineseSimplified, "进\037展" }, 
				{ LanguageId::ChineseTraditional, "進\037展" }, 
				{ LanguageId::French, "LE PROGRÈS" }, 
				{ LanguageId::Japanese, "進捗" }, 
				{ LanguageId::German, "FORTSCHRITT" }, 
				{ LanguageId::Dutch, "VOORUITGANG" }, 
				{ LanguageId::Portuguese, "PROGRESSO" }, 
				{ LanguageId::Italian, "PROGRESSO" }, 
				{ LanguageId::Korean, "진행" }, 
				{ LanguageId::Russian, "ПРОГРЕСС" }, 
			}
		},


		{ "Tap to Unlock", 
			TextRow {
				{ LanguageId::Spanish, "Toque para desbloquear" }, 
				{ LanguageId::ChineseSimplified, "点\037击\037解\037锁" }, 
				{ LanguageId::ChineseTraditional, "點\037擊\037解\037鎖" }, 
				{ LanguageId::French, "Touche pour déverrouiller" }, 
				{ LanguageId::Japanese, "ロックを\037解除するには\037タップ" }, 
				{ LanguageId::German, "Zum Entsperren tippen" }, 
				{ LanguageId::Dutch, "Tik om te ontgrendelen" }, 
				{ LanguageId::Portuguese, "Toque para desbloquear" }, 
				{ LanguageId::Italian, "Toccare per sbloccare" }, 
				{ LanguageId::Korean, "잠금을 해제하려면 탭" }, 
				{ LanguageId::Russian, "Нажмите, чтобы разблокировать" }, 
			}
		},


		{ "Unlock", 
			TextRow {
				{ LanguageId::Spanish, "Desbloquear" }, 
				{ LanguageId::ChineseSimplified, "解\037锁" }, 
				{ LanguageId::ChineseTraditional, "解\037鎖" }, 
				{ LanguageId::French, "Déverrouiller" }, 
				{ LanguageId::Japanese, "ロック\037解除" }, 
				{ LanguageId::German, "Entsperren" }, 
				{ LanguageId::Dutch, "Ontgrendelen" }, 
				{ LanguageId::Portuguese, "Desbloquear" }, 
				{ LanguageId::Italian, "Sblocca" }, 
				{ LanguageId::Korean, "잠금 해제" }, 
				{ LanguageId::Russian, "Открыть" }, 
			}
		},


		{ "Standard Gift", 
			TextRow {
				{ LanguageId::Spanish, "Regalo estándar" }, 
				{ LanguageId::ChineseSimplified, "标\037准\037礼\037物" }, 
				{ LanguageId::ChineseTraditional, "標\037準\037禮\037物" }, 
				{ LanguageId::French, "Cadeau standard" }, 
				{ LanguageId::Japanese, "スタンダードギフト" }, 
				{ LanguageId::German, "Standard-Geschenk" }, 
				{ LanguageId::Dutch, "Standaardcadeau" }, 
				{ LanguageId::Portuguese, "Presente padrão" }, 
				{ LanguageId::Italian, "Regalo standard" }, 
				{ LanguageId::Korean, "일반 선물" }, 
				{ LanguageId::Russian, "Обычный подарок" }, 
			}
		},


		{ "Classic Gift", 
			TextRow {
				{ LanguageId::Spanish, "Regalo clásico" }, 
				{ LanguageId::ChineseSimplified, "经\037典\037礼\037物" }, 
				{ LanguageId::ChineseTraditional, "經\037典\037禮\037物" }, 
				{ LanguageId::French, "Cadeau classique" }, 
				{ LanguageId::Japanese, "クラシックギフト" }, 
				{ LanguageId::German, "Klassisches Geschenk" }, 
				{ LanguageId::Dutch, "Klassiek cadeau" }, 
				{ LanguageId::Portuguese, "Presente clássico" }, 
				{ LanguageId::Italian, "Regalo classico" }, 
				{ LanguageId::Korean, "클래식 선물" }, 
				{ LanguageId::Russian, "Классический подарок" }, 
			}
		},


		{ "Super Gift", 
			TextRow {
				{ LanguageId::Spanish, "Súper regalo" }, 
				{ LanguageId::ChineseSimplified, "超\037级\037礼\037物" }, 
				{ LanguageId::ChineseTraditional, "超\037級\037禮\037物" }, 
				{ LanguageId::French, "Super cadeau" }, 
				{ LanguageId::Japanese, "スーパーギフト" }, 
				{ LanguageId::German, "Super-Geschenk" }, 
				{ LanguageId::Dutch, "Supercadeau" }, 
				{ LanguageId::Portuguese, "Superpresente" }, 
				{ LanguageId::Italian, "Super regalo" }, 
				{ LanguageId::Korean, "슈퍼 선물" }, 
				{ LanguageId::Russian, "Супер-подарок" }, 
			}
		},


		{ "Fortune Gift", 
			TextRow {
				{ LanguageId::Spanish, "Regalo de la fortuna" }, 
				{ LanguageId::ChineseSimplified, "幸\037运\037礼\037物" }, 
				{ LanguageId::ChineseTraditional, "幸\037運\037禮\037物" }, 
				{ LanguageId::French, "Cadeau fortune" }, 
				{ LanguageId::Japanese, "フォーチュンギフト" }, 
				{ LanguageId::German, "Glücksgeschenk" }, 
				{ LanguageId::Dutch, "Gelukscadeau" }, 
				{ LanguageId::Portuguese, "Presente da sorte" }, 
				{ LanguageId::Italian, "Regalo fortunato" }, 
				{ LanguageId::Korean, "행운 선물" }, 
				{ LanguageId::Russian, "Счастливый подарок" }, 
			}
		},


		{ "Epic Gift", 
			TextRow {
				{ LanguageId::Spanish, "Regalo épico" }, 
				{ LanguageId::ChineseSimplified, "史\037诗\037礼\037物" }, 
				{ LanguageId::ChineseTraditional, "史\037詩\037禮\037物" }, 
				{ LanguageId::French, "Cadeau épique" }, 
				{ LanguageId::Japanese, "エピックギフト" }, 
				{ LanguageId::German, "Episches Geschenk" }, 
				{ LanguageId::Dutch, "Episch cadeau" }, 
				{ LanguageId::Portuguese, "Presente épico" }, 
				{ LanguageId::Italian, "Regalo epico" }, 
				{ LanguageId::Korean, "에픽 선물" }, 
				{ LanguageId::Russian, "Эпический подарок" }, 
			}
		},


		{ "Not enough coin", 
			TextRow {
				{ LanguageId::Spanish, "No hay suficiente de monedas" }, 
				{ LanguageId::ChineseSimplified, "没\037有\037足\037够\037金\037币" }, 
				{ LanguageId::ChineseTraditional, "沒\037有\037足\037夠\037的\037硬\037幣" }, 
				{ LanguageId::French, "Pas assez pièce" }, 
				{ LanguageId::Japanese, "十分ではない\037コイン" }, 
				{ LanguageId::German, "Nicht genug Münze" }, 
				{ LanguageId::Dutch, "Niet genoeg coin" }, 
				{ LanguageId::Portuguese, "Não moeda suficiente" }, 
				{ LanguageId::Italian, "Non abbastanza moneta" }, 
				{ LanguageId::Korean, "충분하지 동전" }, 
				{ LanguageId::Russian, "Не хватает монет" }, 
			}
		},


		{ "Watch AD to get FREE coin", 
			TextRow {
				{ LanguageId::Spanish, "Mira un anuncio y consigue monedas GRATIS" }, 
				{ LanguageId::ChineseSimplified, "看\037广\037告\037送\037金\037币" }, 
				{ LanguageId::ChineseTraditional, "觀\037看\037AD\037獲\037得\037免\037費\037的\037硬\037幣" }, 
				{ LanguageId::French, "Regarde une pub pour des pièces GRATUITES" }, 
				{ LanguageId::Japanese, "広告を\037見て\037無料\037コインを\037ゲット" }, 
				{ LanguageId::German, "Sieh dir Werbung an für GRATIS-Münzen" }, 
				{ LanguageId::Dutch, "Bekijk een advertentie voor GRATIS munten" }, 
				{ LanguageId::Portuguese, "Assista a um anúncio para ganhar moedas GRÁTIS" }, 
				{ LanguageId::Italian, "Guarda AD per ottenere moneta GRATIS" }, 
				{ LanguageId::Korean, "광고 보고 무료 코인 받기" }, 
				{ LanguageId::Russian, "Посмотри рекламу и получи БЕСПЛАТНЫЕ монеты" }, 
			}
		},


		{ "OPEN", 
			TextRow {
				{ LanguageId::Spanish, "ABIERTO" }, 
				{ LanguageId::ChineseSimplified, "打\037开" }, 
				{ LanguageId::ChineseTraditional, "打\037開" }, 
				{ LanguageId::French, "OUVERT" }, 
				{ LanguageId::Japanese, "開いた" }, 
				{ LanguageId::German, "ÖFFNEN" }, 
				{ LanguageId::Dutch, "OPEN" }, 
				{ LanguageId::Portuguese, "ABRIR" }, 
				{ LanguageId::Italian, "APERTO" }, 
				{ LanguageId::Korean, "열다" }, 
				{ LanguageId::Russian, "ОТКРЫТЫЙ" }, 
			}
		},


		{ "In progress", 
			TextRow {
				{ LanguageId::Spanish, "En progreso" }, 
				{ LanguageId::ChineseSimplified, "进\037行\037中" }, 
				{ LanguageId::ChineseTraditional, "進\037行\037中" }, 
				{ LanguageId::French, "En cours" }, 
				{ LanguageId::Japanese, "進行中" }, 
				{ LanguageId::German, "In Bearbeitung" }, 
				{ LanguageId::Dutch, "Bezig" }, 
				{ LanguageId::Portuguese, "Em progresso" }, 
				{ LanguageId::Italian, "In corso" }, 
				{ LanguageId::Korean, "진행중인" }, 
				{ LanguageId::Russian, "В ходе выполнения" }, 
			}
		},


		{ "Your Reward", 
			TextRow {
				{ LanguageId::Spanish, "Tu recompensa" }, 
				{ LanguageId::ChineseSimplified, "你\037的\037奖\037励" }, 
				{ LanguageId::ChineseTraditional, "你\037的\037獎\037勵" }, 
				{ LanguageId::French, "Ta récompense" }, 
				{ LanguageId::Japanese, "獲得した\037報酬" }, 
				{ LanguageId::German, "Deine Belohnung" }, 
				{ LanguageId::Dutch, "Jouw beloning" }, 
				{ LanguageId::Portuguese, "Sua recompensa" }, 
				{ LanguageId::Italian, "La tua ricompensa" }, 
				{ LanguageId::Korean, "보상" }, 
				{ LanguageId::Russian, "Твоя награда" }, 
			}
		},


		{ "Use COIN to get more LIFE to PLAY", 
			TextRow {
				{ LanguageId::Spanish, "Usa MONEDAS para conseguir más VIDAS y JUGAR" }, 
				{ LanguageId::ChineseSimplified, "用\037金\037币\037换\037取\037更\037多\037生\037命\037来\037游\037戏" }, 
				{ LanguageId::ChineseTraditional, "用\037金\037幣\037換\037取\037更\037多\037生\037命\037來\037遊\037戲" }, 
				{ LanguageId::French, "Utilise des PIÈCES pour obtenir plus de VIES et JOUER" }, 
				{ LanguageId::Japanese, "コインで\037ライフを\037増やして\037プレイしよう" }, 
				{ LanguageId::German, "Nutze MÜNZEN für mehr LEBEN zum SPIELEN" }, 
				{ LanguageId::Dutch, "Gebruik MUNTEN voor meer LEVENS om te SPELEN" }, 
				{ LanguageId::Portuguese, "Use MOEDAS para ganhar mais VIDAS e JOGAR" }, 
				{ LanguageId::Italian, "Usa le MONETE per avere più VITE e GIOCARE" }, 
				{ LanguageId::Korean, "코인으로 생명을 더 얻어 플레이하세요" }, 
				{ LanguageId::Russian, "Используй МОНЕТЫ, чтобы получить больше ЖИЗНЕЙ и ИГРАТЬ" }, 
			}
		},


		{ "Gold Coin", 
			TextRow {
				{ LanguageId::Spanish, "Moneda de oro" }, 
				{ LanguageId::ChineseSimplified, "金\037币" }, 
				{ LanguageId::ChineseTraditional, "金\037幣" }, 
				{ LanguageId::French, "Pièce d'or" }, 
				{ LanguageId::Japanese, "金貨" }, 
				{ LanguageId::German, "Goldmünze" }, 
				{ LanguageId::Dutch, "Gouden munt" }, 
				{ LanguageId::Portuguese, "Moeda de ouro" }, 
				{ LanguageId::Italian, "Moneta d'oro" }, 
				{ LanguageId::Korean, "금화" }, 
				{ LanguageId::Russian, "Золотая монета" }, 
			}
		},


		{ "Gift slot full", 
			TextRow {
				{ LanguageId::Spanish, "Espacio de regalos lleno" }, 
				{ LanguageId::ChineseSimplified, "礼\037物\037栏\037已\037满" }, 
				{ LanguageId::ChineseTraditional, "禮\037物\037欄\037已\037滿" }, 
				{ LanguageId::French, "Emplacements cadeaux pleins" }, 
				{ LanguageId::Japanese, "ギフト\037枠がいっぱいです" }, 
				{ LanguageId::German, "Geschenkplätze voll" }, 
				{ LanguageId::Dutch, "Cadeauvakken vol" }, 
				{ LanguageId::Portuguese, "Espaço de presentes cheio" }, 
				{ LanguageId::Italian, "Slot regali pieni" }, 
				{ LanguageId::Korean, "선물 슬롯이 가득 찼습니다" }, 
				{ LanguageId::Russian, "Слоты подарков заполнены" }, 
			}
		},


		{ "Lives", 
			TextRow {
				{ LanguageId::Spanish, "Vidas" }, 
				{ LanguageId::ChineseSimplified, "生\037命" }, 
				{ LanguageId::ChineseTraditional, "生\037命" }, 
				{ LanguageId::French, "Vies" }, 
				{ LanguageId::Japanese, "ライフ" }, 
				{ LanguageId::German, "Leben" }, 
				{ LanguageId::Dutch, "Levens" }, 
				{ LanguageId::Portuguese, "Vidas" }, 
				{ LanguageId::Italian, "Vite" }, 
				{ LanguageId::Korean, "생명" }, 
				{ LanguageId::Russian, "Жизни" }, 
			}
		},


		{ "AD not available, try later", 
			TextRow {
				{ LanguageId::Spanish, "Anuncio no disponible, inténtalo más tarde" }, 
				{ LanguageId::ChineseSimplified, "广\037告\037暂\037不\037可\037用，\037请\037稍\037后\037再\037试" }, 
				{ LanguageId::ChineseTraditional, "廣\037告\037暫\037不\037可\037用，\037請\037稍\037後\037再\037試" }, 
				{ LanguageId::French, "Pub indisponible, réessaie plus tard" }, 
				{ LanguageId::Japanese, "広告を\037表示できません。\037後でもう\037一度お\037試しください" }, 
				{ LanguageId::German, "Werbung nicht verfügbar, versuch es später" }, 
				{ LanguageId::Dutch, "Advertentie niet beschikbaar, probeer het later" }, 
				{ LanguageId::Portuguese, "Anúncio indisponível, tente mais tarde" }, 
				{ LanguageId::Italian, "Pubblicità non disponibile, riprova più tardi" }, 
				{ LanguageId::Korean, "광고를 볼 수 없습니다. 나중에 다시 시도하세요" }, 
				{ LanguageId::Russian, "Реклама недоступна, попробуй позже" }, 
			}
		},


		{ "Zone", 
			TextRow {
				{ LanguageId::Spanish, "Zona" }, 
				{ LanguageId::ChineseSimplified, "区\037域" }, 
				{ LanguageId::ChineseTraditional, "區\037域" }, 
				{ LanguageId::French, "Zone" }, 
				{ LanguageId::Japanese, "ゾーン" }, 
				{ LanguageId::German, "Zone" }, 
				{ LanguageId::Dutch, "Zone" }, 
				{ LanguageId::Portuguese, "Zona" }, 
				{ LanguageId::Italian, "Zona" }, 
				{ LanguageId::Korean, "구역" }, 
				{ LanguageId::Russian, "Зона" }, 
			}
		},


		{ "Spend one life to keep going", 
			TextRow {
				{ LanguageId::Spanish, "Gasta una vida para seguir" }, 
				{ LanguageId::ChineseSimplified, "消\037耗\037一\037条\037生\037命\037继\037续\037前\037进" }, 
				{ LanguageId::ChineseTraditional, "消\037耗\037一\037條\037生\037命\037繼\037續\037前\037進" }, 
				{ LanguageId::French, "Utilise une vie pour continuer" }, 
				{ LanguageId::Japanese, "ライフを\0371つ\037使って\037続けよう" }, 
				{ LanguageId::German, "Setze ein Leben ein, um weiterzuspielen" }, 
				{ LanguageId::Dutch, "Gebruik een leven om door te gaan" }, 
				{ LanguageId::Portuguese, "Gaste uma vida para continuar" }, 
				{ LanguageId::Italian, "Usa una vita per continuare" }, 
				{ LanguageId::Korean, "생명 하나를 써서 계속하세요" }, 
				{ LanguageId::Russian, "Потрать одну жизнь, чтобы продолжить" }, 
			}
		},


		{ "Leaderboard", 
			TextRow {
				{ LanguageId::Spanish, "Clasificación" }, 
				{ LanguageId::ChineseSimplified, "排\037行\037榜" }, 
				{ LanguageId::ChineseTraditional, "排\037行\037榜" }, 
				{ LanguageId::French, "Classement" }, 
				{ LanguageId::Japanese, "ランキング" }, 
				{ LanguageId::German, "Bestenliste" }, 
				{ LanguageId::Dutch, "Ranglijst" }, 
				{ LanguageId::Portuguese, "Classificação" }, 
				{ LanguageId::Italian, "Classifica" }, 
				{ LanguageId::Korean, "순위표" }, 
				{ LanguageId::Russian, "Таблица лидеров" }, 
			}
		},


		{ "No scores yet", 
			TextRow {
				{ LanguageId::Spanish, "Aún no hay puntuaciones" }, 
				{ LanguageId::ChineseSimplified, "暂\037无\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "暫\037無\037成\037績" }, 
				{ LanguageId::French, "Aucun score pour l'instant" }, 
				{ LanguageId::Japanese, "まだ\037スコアがありません" }, 
				{ LanguageId::German, "Noch keine Ergebnisse" }, 
				{ LanguageId::Dutch, "Nog geen scores" }, 
				{ LanguageId::Portuguese, "Ainda não há pontuações" }, 
				{ LanguageId::Italian, "Ancora nessun punteggio" }, 
				{ LanguageId::Korean, "아직 점수가 없습니다" }, 
				{ LanguageId::Russian, "Пока нет результатов" }, 
			}
		},


		{ "Not signed in", 
			TextRow {
				{ LanguageId::Spanish, "No has iniciado sesión" }, 
				{ LanguageId::ChineseSimplified, "未\037登\037录" }, 
				{ LanguageId::ChineseTraditional, "未\037登\037入" }, 
				{ LanguageId::French, "Non connecté" }, 
				{ LanguageId::Japanese, "サインインしていません" }, 
				{ LanguageId::German, "Nicht angemeldet" }, 
				{ LanguageId::Dutch, "Niet aangemeld" }, 
				{ LanguageId::Portuguese, "Sessão não iniciada" }, 
				{ LanguageId::Italian, "Accesso non effettuato" }, 
				{ LanguageId::Korean, "로그인하지 않았습니다" }, 
				{ LanguageId::Russian, "Вход не выполнен" }, 
			}
		},


		{ "No score of yours yet", 
			TextRow {
				{ LanguageId::Spanish, "Aún no tienes puntuación" }, 
				{ LanguageId::ChineseSimplified, "你\037还\037没\037有\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "你\037還\037沒\037有\037成\037績" }, 
				{ LanguageId::French, "Tu n'as pas encore de score" }, 
				{ LanguageId::Japanese, "あなたの\037スコアはまだありません" }, 
				{ LanguageId::German, "Du hast noch kein Ergebnis" }, 
				{ LanguageId::Dutch, "Je hebt nog geen score" }, 
				{ LanguageId::Portuguese, "Você ainda não tem pontuação" }, 
				{ LanguageId::Italian, "Non hai ancora un punteggio" }, 
				{ LanguageId::Korean, "아직 내 점수가 없습니다" }, 
				{ LanguageId::Russian, "У тебя пока нет результата" }, 
			}
		},


		{ "Shop", 
			TextRow {
				{ LanguageId::Spanish, "Tienda" }, 
				{ LanguageId::ChineseSimplified, "商\037店" }, 
				{ LanguageId::ChineseTraditional, "商\037店" }, 
				{ LanguageId::French, "Boutique" }, 
				{ LanguageId::Japanese, "ショップ" }, 
				{ LanguageId::German, "Shop" }, 
				{ LanguageId::Dutch, "Winkel" }, 
				{ LanguageId::Portuguese, "Loja" }, 
				{ LanguageId::Italian, "Negozio" }, 
				{ LanguageId::Korean, "상점" }, 
				{ LanguageId::Russian, "Магазин" }, 
			}
		},


		{ "Gifts", 
			TextRow {
				{ LanguageId::Spanish, "Regalos" }, 
				{ LanguageId::ChineseSimplified, "礼\037物" }, 
				{ LanguageId::ChineseTraditional, "禮\037物" }, 
				{ LanguageId::French, "Cadeaux" }, 
				{ LanguageId::Japanese, "ギフト" }, 
				{ LanguageId::German, "Geschenke" }, 
				{ LanguageId::Dutch, "Cadeaus" }, 
				{ LanguageId::Portuguese, "Presentes" }, 
				{ LanguageId::Italian, "Regali" }, 
				{ LanguageId::Korean, "선물" }, 
				{ LanguageId::Russian, "Подарки" }, 
			}
		},


		{ "Scores", 
			TextRow {
				{ LanguageId::Spanish, "Puntuaciones" }, 
				{ LanguageId::ChineseSimplified, "成\037绩" }, 
				{ LanguageId::ChineseTraditional, "成\037績" }, 
				{ LanguageId::French, "Scores" }, 
				{ LanguageId::Japanese, "スコア" }, 
				{ LanguageId::German, "Punkte" }, 
				{ LanguageId::Dutch, "Scores" }, 
				{ LanguageId::Portuguese, "Pontuações" }, 
				{ LanguageId::Italian, "Punteggi" }, 
				{ LanguageId::Korean, "점수" }, 
				{ LanguageId::Russian, "Рекорды" }, 
			}
		},


		{ "About", 
			TextRow {
				{ LanguageId::Spanish, "Acerca de" }, 
				{ LanguageId::ChineseSimplified, "关\037于" }, 
				{ LanguageId::ChineseTraditional, "關\037於" }, 
				{ LanguageId::French, "À propos" }, 
				{ LanguageId::Japanese, "情報" }, 
				{ LanguageId::German, "Info" }, 
				{ LanguageId::Dutch, "Info" }, 
				{ LanguageId::Portuguese, "Sobre" }, 
				{ LanguageId::Italian, "Info" }, 
				{ LanguageId::Korean, "정보" }, 
				{ LanguageId::Russian, "Об игре" }, 
			}
		},


		{ "Lives for coins", 
			TextRow {
				{ LanguageId::Spanish, "Vidas por monedas" }, 
				{ LanguageId::ChineseSimplified, "用\037金\037币\037换\037生\037命" }, 
				{ LanguageId::ChineseTraditional, "用\037金\037幣\037換\037生\037命" }, 
				{ LanguageId::French, "Des vies contre des pièces" }, 
				{ LanguageId::Japanese, "コインで\037ライフを\037購入" }, 
				{ LanguageId::German, "Leben gegen Münzen" }, 
				{ LanguageId::Dutch, "Levens voor munten" }, 
				{ LanguageId::Portuguese, "Vidas por moedas" }, 
				{ LanguageId::Italian, "Vite in cambio di monete" }, 
				{ LanguageId::Korean, "코인으로 생명 구매" }, 
				{ LanguageId::Russian, "Жизни за монеты" }, 
			}
		},


		{ "Gift packs", 
			TextRow {
				{ LanguageId::Spanish, "Paquetes de regalo" }, 
				{ LanguageId::ChineseSimplified, "礼\037物\037包" }, 
				{ LanguageId::ChineseTraditional, "禮\037物\037包" }, 
				{ LanguageId::French, "Packs cadeaux" }, 
				{ LanguageId::Japanese, "ギフトパック" }, 
				{ LanguageId::German, "Geschenkpakete" }, 
				{ LanguageId::Dutch, "Cadeaupakketten" }, 
				{ LanguageId::Portuguese, "Pacotes de presentes" }, 
				{ LanguageId::Italian, "Pacchetti regalo" }, 
				{ LanguageId::Korean, "선물 팩" }, 
				{ LanguageId::Russian, "Наборы подарков" }, 
			}
		},


		{ "Coin packs", 
			TextRow {
				{ LanguageId::Spanish, "Paquetes de monedas" }, 
				{ LanguageId::ChineseSimplified, "金\037币\037包" }, 
				{ LanguageId::ChineseTraditional, "金\037幣\037包" }, 
				{ LanguageId::French, "Packs de pièces" }, 
				{ LanguageId::Japanese, "コインパック" }, 
				{ LanguageId::German, "Münzpakete" }, 
				{ LanguageId::Dutch, "Muntpakketten" }, 
				{ LanguageId::Portuguese, "Pacotes de moedas" }, 
				{ LanguageId::Italian, "Pacchetti di monete" }, 
				{ LanguageId::Korean, "코인 팩" }, 
				{ LanguageId::Russian, "Наборы монет" }, 
			}
		},


		{ "Collect", 
			TextRow {
				{ LanguageId::Spanish, "Recoger" }, 
				{ LanguageId::ChineseSimplified, "领\037取" }, 
				{ LanguageId::ChineseTraditional, "領\037取" }, 
				{ LanguageId::French, "Récupérer" }, 
				{ LanguageId::Japanese, "受け\037取る" }, 
				{ LanguageId::German, "Einsammeln" }, 
				{ LanguageId::Dutch, "Ophalen" }, 
				{ LanguageId::Portuguese, "Coletar" }, 
				{ LanguageId::Italian, "Ritira" }, 
				{ LanguageId::Korean, "받기" }, 
				{ LanguageId::Russian, "Забрать" }, 
			}
		},


		{ "Gift boxes", 
			TextRow {
				{ LanguageId::Spanish, "Cajas de regalo" }, 
				{ LanguageId::ChineseSimplified, "礼\037物\037盒" }, 
				{ LanguageId::ChineseTraditional, "禮\037物\037盒" }, 
				{ LanguageId::French, "Boîtes cadeaux" }, 
				{ LanguageId::Japanese, "ギフトボックス" }, 
				{ LanguageId::German, "Geschenkboxen" }, 
				{ LanguageId::Dutch, "Cadeaudozen" }, 
				{ LanguageId::Portuguese, "Caixas de presente" }, 
				{ LanguageId::Italian, "Scatole regalo" }, 
				{ LanguageId::Korean, "선물 상자" }, 
				{ LanguageId::Russian, "Подарочные коробки" }, 
			}
		},


		{ "Win a gift box in a level, tap its slot, open it when the time is up.", 
			TextRow {
				{ LanguageId::Spanish, "Gana una caja de regalo en un nivel, toca su espacio y ábrela cuando acabe el tiempo." }, 
				{ LanguageId::ChineseSimplified, "在\037关\037卡\037中\037赢\037得\037礼\037物\037盒，\037点\037击\037它\037的\037栏\037位，\037时\037间\037到\037了\037就\037打\037开\037它。" }, 
				{ LanguageId::ChineseTraditional, "在\037關\037卡\037中\037贏\037得\037禮\037物\037盒，\037點\037擊\037它\037的\037欄\037位，\037時\037間\037到\037了\037就\037打\037開\037它。" }, 
				{ LanguageId::French, "Gagne une boîte cadeau dans un niveau, touche son emplacement et ouvre-la quand le temps est écoulé." }, 
				{ LanguageId::Japanese, "レベルで\037ギフトボックスを\037獲得し、\037枠を\037タップして、\037時間になったら\037開けよう。" }, 
				{ LanguageId::German, "Gewinne in einem Level eine Geschenkbox, tippe auf ihren Platz und öffne sie, wenn die Zeit um ist." }, 
				{ LanguageId::Dutch, "Win een cadeaudoos in een level, tik op het vak en open hem als de tijd om is." }, 
				{ LanguageId::Portuguese, "Ganhe uma caixa de presente num nível, toque no espaço dela e abra-a quando o tempo acabar." }, 
				{ LanguageId::Italian, "Vinci una scatola regalo in un livello, tocca il suo slot e aprila allo scadere del tempo." }, 
				{ LanguageId::Korean, "레벨에서 선물 상자를 얻고 슬롯을 탭한 뒤 시간이 다 되면 여세요." }, 
				{ LanguageId::Russian, "Выиграй подарочную коробку на уровне, нажми на её ячейку и открой, когда время выйдет." }, 
			}
		},


		{ "Roll right, tap to jump, tap again to jump twice.", 
			TextRow {
				{ LanguageId::Spanish, "Rueda hacia la derecha, toca para saltar y vuelve a tocar para un doble salto." }, 
				{ LanguageId::ChineseSimplified, "向\037右\037滚\037动，\037点\037击\037跳\037跃，\037再\037点\037一\037次\037二\037段\037跳。" }, 
				{ LanguageId::ChineseTraditional, "向\037右\037滾\037動，\037點\037擊\037跳\037躍，\037再\037點\037一\037次\037二\037段\037跳。" }, 
				{ LanguageId::French, "Roule vers la droite, touche pour sauter, touche encore pour un double saut." }, 
				{ LanguageId::Japanese, "右へ\037転がり、\037タップで\037ジャンプ、\037もう\037一度\037タップで\037二段\037ジャンプ。" }, 
				{ LanguageId::German, "Roll nach rechts, tippe zum Springen, tippe noch mal für einen Doppelsprung." }, 
				{ LanguageId::Dutch, "Rol naar rechts, tik om te springen, tik nog eens voor een dubbele sprong." }, 
				{ LanguageId::Portuguese, "Role para a direita, toque para pular e toque de novo para pular duas vezes." }, 
				{ LanguageId::Italian, "Rotola a destra, tocca per saltare, tocca di nuovo per un doppio salto." }, 
				{ LanguageId::Korean, "오른쪽으로 굴러가고, 탭하면 점프, 한 번 더 탭하면 2단 점프." }, 
				{ LanguageId::Russian, "Катись вправо, нажми, чтобы прыгнуть, нажми ещё раз для двойного прыжка." }, 
			}
		},


		{ "Collect coins, catch birds, dodge hazards.", 
			TextRow {
				{ LanguageId::Spanish, "Recoge monedas, atrapa pájaros y esquiva peligros." }, 
				{ LanguageId::ChineseSimplified, "收\037集\037金\037币，\037抓\037住\037小\037鸟，\037躲\037避\037危\037险。" }, 
				{ LanguageId::ChineseTraditional, "收\037集\037金\037幣，\037抓\037住\037小\037鳥，\037躲\037避\037危\037險。" }, 
				{ LanguageId::French, "Ramasse des pièces, attrape des oiseaux, évite les dangers." }, 
				{ LanguageId::Japanese, "コインを\037集め、\037鳥をつかまえ、\037危険をよけよう。" }, 
				{ LanguageId::German, "Sammle Münzen, fang Vögel, weich Gefahren aus." }, 
				{ LanguageId::Dutch, "Verzamel munten, vang vogels, ontwijk gevaren." }, 
				{ LanguageId::Portuguese, "Colete moedas, pegue pássaros, desvie dos perigos." }, 
				{ LanguageId::Italian, "Raccogli monete, cattura uccelli, evita i pericoli." }, 
				{ LanguageId::Korean, "코인을 모으고, 새를 잡고, 위험을 피하세요." }, 
				{ LanguageId::Russian, "Собирай монеты, лови птиц, уворачивайся от опасностей." }, 
			}
		},


		{ "Version", 
			TextRow {
				{ LanguageId::Spanish, "Versión" }, 
				{ LanguageId::ChineseSimplified, "版\037本" }, 
				{ LanguageId::ChineseTraditional, "版\037本" }, 
				{ LanguageId::French, "Version" }, 
				{ LanguageId::Japanese, "バージョン" }, 
				{ LanguageId::German, "Version" }, 
				{ LanguageId::Dutch, "Versie" }, 
				{ LanguageId::Portuguese, "Versão" }, 
				{ LanguageId::Italian, "Versione" }, 
				{ LanguageId::Korean, "버전" }, 
				{ LanguageId::Russian, "Версия" }, 
			}
		},


		{ "Advert", 
			TextRow {
				{ LanguageId::Spanish, "Anuncio" }, 
				{ LanguageId::ChineseSimplified, "广\037告" }, 
				{ LanguageId::ChineseTraditional, "廣\037告" }, 
				{ LanguageId::French, "Publicité" }, 
				{ LanguageId::Japanese, "広告" }, 
				{ LanguageId::German, "Werbung" }, 
				{ LanguageId::Dutch, "Advertentie" }, 
				{ LanguageId::Portuguese, "Anúncio" }, 
				{ LanguageId::Italian, "Pubblicità" }, 
				{ LanguageId::Korean, "광고" }, 
				{ LanguageId::Russian, "Реклама" }, 
			}
		},


		{ "Roll, jump and catch every coin!", 
			TextRow {
				{ LanguageId::Spanish, "¡Rueda, salta y atrapa todas las monedas!" }, 
				{ LanguageId::ChineseSimplified, "滚\037动、\037跳\037跃，\037收\037集\037每\037一\037枚\037金\037币！" }, 
				{ LanguageId::ChineseTraditional, "滾\037動、\037跳\037躍，\037收\037集\037每\037一\037枚\037金\037幣！" }, 
				{ LanguageId::French, "Roule, saute et attrape toutes les pièces !" }, 
				{ LanguageId::Japanese, "転がって、\037跳んで、\037コインを\037全部集めよう！" }, 
				{ LanguageId::German, "Roll, spring und schnapp dir jede Münze!" }, 
				{ LanguageId::Dutch, "Rol, spring en pak elke munt!" }, 
				{ LanguageId::Portuguese, "Role, pule e pegue todas as moedas!" }, 
				{ LanguageId::Italian, "Rotola, salta e prendi ogni moneta!" }, 
				{ LanguageId::Korean, "구르고, 점프하고, 모든 코인을 잡으세요!" }, 
				{ LanguageId::Russian, "Катись, прыгай и собирай все монеты!" }, 
			}
		},


		{ "Free to play - tap, jump, win!", 
			TextRow {
				{ LanguageId::Spanish, "Gratis: ¡toca, salta, gana!" }, 
				{ LanguageId::ChineseSimplified, "免\037费\037畅\037玩\037——\037点\037击、\037跳\037跃、\037获\037胜！" }, 
				{ LanguageId::ChineseTraditional, "免\037費\037暢\037玩\037——\037點\037擊、\037跳\037躍、\037獲\037勝！" }, 
				{ LanguageId::French, "Gratuit - touche, saute, gagne !" }, 
				{ LanguageId::Japanese, "無料で\037プレイ - タップ、\037ジャンプ、\037勝利！" }, 
				{ LanguageId::German, "Kostenlos spielen - tippen, springen, gewinnen!" }, 
				{ LanguageId::Dutch, "Gratis spelen - tik, spring, win!" }, 
				{ LanguageId::Portuguese, "Grátis - toque, pule, vença!" }, 
				{ LanguageId::Italian, "Gratis - tocca, salta, vinci!" }, 
				{ LanguageId::Korean, "무료 플레이 - 탭, 점프, 승리!" }, 
				{ LanguageId::Russian, "Играй бесплатно - жми, прыгай, побеждай!" }, 
			}
		},


		{ "Skip", 
			TextRow {
				{ LanguageId::Spanish, "Saltar" }, 
				{ LanguageId::ChineseSimplified, "跳\037过" }, 
				{ LanguageId::ChineseTraditional, "跳\037過" }, 
				{ LanguageId::French, "Passer" }, 
				{ LanguageId::Japanese, "スキップ" }, 
				{ LanguageId::German, "Überspringen" }, 
				{ LanguageId::Dutch, "Overslaan" }, 
				{ LanguageId::Portuguese, "Pular" }, 
				{ LanguageId::Italian, "Salta" }, 
				{ LanguageId::Korean, "건너뛰기" }, 
				{ LanguageId::Russian, "Пропустить" }, 
			}
		},


		{ "Your progress cannot be saved right now. It is kept and saved as soon as possible.", 
			TextRow {
				{ LanguageId::Spanish, "Ahora no se puede guardar tu progreso. Se conserva y se guardará en cuanto sea posible." }, 
				{ LanguageId::ChineseSimplified, "目\037前\037无\037法\037保\037存\037你\037的\037进\037度。\037进\037度\037会\037被\037保\037留，\037并\037尽\037快\037保\037存。" }, 
				{ LanguageId::ChineseTraditional, "目\037前\037無\037法\037儲\037存\037你\037的\037進\037度。\037進\037度\037會\037被\037保\037留，\037並\037盡\037快\037儲\037存。" }, 
				{ LanguageId::French, "Ta progression ne peut pas être enregistrée pour l'instant. Elle est conservée et sera enregistrée dès que possible." }, 
				{ LanguageId::Japanese, "今は\037進行状況を\037保存できません。\037データは\037保持され、\037できるだけ\037早く\037保存されます。" }, 
				{ LanguageId::German, "Dein Fortschritt kann gerade nicht gespeichert werden. Er bleibt erhalten und wird so bald wie möglich gespeichert." }, 
				{ LanguageId::Dutch, "Je voortgang kan nu niet worden opgeslagen. Hij blijft bewaard en wordt zo snel mogelijk opgeslagen." }, 
				{ LanguageId::Portuguese, "Não é possível salvar seu progresso agora. Ele é mantido e será salvo assim que possível." }, 
				{ LanguageId::Italian, "Al momento non è possibile salvare i tuoi progressi. Vengono conservati e salvati appena possibile." }, 
				{ LanguageId::Korean, "지금은 진행 상황을 저장할 수 없습니다. 진행 상황은 유지되며 가능한 한 빨리 저장됩니다." }, 
				{ LanguageId::Russian, "Сейчас не удаётся сохранить прогресс. Он не потерян и будет сохранён при первой возможности." }, 
			}
		},


		{ "{0} h", 
			TextRow {
				{ LanguageId::Spanish, "{0} h" }, 
				{ LanguageId::ChineseSimplified, "{0}\037小\037时" }, 
				{ LanguageId::ChineseTraditional, "{0}\037小\037時" }, 
				{ LanguageId::French, "{0} h" }, 
				{ LanguageId::Japanese, "{0}\037時間" }, 
				{ LanguageId::German, "{0} Std." }, 
				{ LanguageId::Dutch, "{0} u" }, 
				{ LanguageId::Portuguese, "{0} h" }, 
				{ LanguageId::Italian, "{0} h" }, 
				{ LanguageId::Korean, "{0}시간" }, 
				{ LanguageId::Russian, "{0} ч" }, 
			}
		},


		{ "{0} min", 
			TextRow {
				{ LanguageId::Spanish, "{0} min" }, 
				{ LanguageId::ChineseSimplified, "{0}\037分\037钟" }, 
				{ LanguageId::ChineseTraditional, "{0}\037分\037鐘" }, 
				{ LanguageId::French, "{0} min" }, 
				{ LanguageId::Japanese, "{0}\037分" }, 
				{ LanguageId::German, "{0} Min." }, 
				{ LanguageId::Dutch, "{0} min" }, 
				{ LanguageId::Portuguese, "{0} min" }, 
				{ LanguageId::Italian, "{0} min" }, 
				{ LanguageId::Korean, "{0}분" }, 
				{ LanguageId::Russian, "{0} мин" }, 
			}
		},


		{ "Less motion", 
			TextRow {
				{ LanguageId::Spanish, "Menos movimiento" }, 
				{ LanguageId::ChineseSimplified, "减\037少\037动\037态" }, 
				{ LanguageId::ChineseTraditional, "減\037少\037動\037態" }, 
				{ LanguageId::French, "Moins d'animation" }, 
				{ LanguageId::Japanese, "動きを\037減らす" }, 
				{ LanguageId::German, "Weniger Bewegung" }, 
				{ LanguageId::Dutch, "Minder beweging" }, 
				{ LanguageId::Portuguese, "Menos movimento" }, 
				{ LanguageId::Italian, "Meno movimento" }, 
				{ LanguageId::Korean, "움직임 줄이기" }, 
				{ LanguageId::Russian, "Меньше движения" }, 
			}
		},


		{ "Outlines", 
			TextRow {
				{ LanguageId::Spanish, "Contornos" }, 
				{ LanguageId::ChineseSimplified, "轮\037廓" }, 
				{ LanguageId::ChineseTraditional, "輪\037廓" }, 
				{ LanguageId::French, "Contours" }, 
				{ LanguageId::Japanese, "輪郭" }, 
				{ LanguageId::German, "Umrisse" }, 
				{ LanguageId::Dutch, "Contouren" }, 
				{ LanguageId::Portuguese, "Contornos" }, 
				{ LanguageId::Italian, "Contorni" }, 
				{ LanguageId::Korean, "윤곽선" }, 
				{ LanguageId::Russian, "Контуры" }, 
			}
		},


		{ "Global", 
			TextRow {
				{ LanguageId::Spanish, "Mundial" }, 
				{ LanguageId::ChineseSimplified, "全\037球" }, 
				{ LanguageId::ChineseTraditional, "全\037球" }, 
				{ LanguageId::French, "Monde" }, 
				{ LanguageId::Japanese, "世界" }, 
				{ LanguageId::German, "Weltweit" }, 
				{ LanguageId::Dutch, "Wereld" }, 
				{ LanguageId::Portuguese, "Mundial" }, 
				{ LanguageId::Italian, "Mondiale" }, 
				{ LanguageId::Korean, "전체" }, 
				{ LanguageId::Russian, "Мировая" }, 
			}
		},


		{ "Local", 
			TextRow {
				{ LanguageId::Spanish, "Local" }, 
				{ LanguageId::ChineseSimplified, "本\037机" }, 
				{ LanguageId::ChineseTraditional, "本\037機" }, 
				{ LanguageId::French, "Local" }, 
				{ LanguageId::Japanese, "端末" }, 
				{ LanguageId::German, "Lokal" }, 
				{ LanguageId::Dutch, "Lokaal" }, 
				{ LanguageId::Portuguese, "Local" }, 
				{ LanguageId::Italian, "Locale" }, 
				{ LanguageId::Korean, "내 기기" }, 
				{ LanguageId::Russian, "Местная" }, 
			}
		},


		{ "Fetching world scores", 
			TextRow {
				{ LanguageId::Spanish, "Cargando puntuaciones mundiales" }, 
				{ LanguageId::ChineseSimplified, "正\037在\037获\037取\037全\037球\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "正\037在\037取\037得\037全\037球\037成\037績" }, 
				{ LanguageId::French, "Chargement des scores mondiaux" }, 
				{ LanguageId::Japanese, "世界の\037スコアを\037取得中" }, 
				{ LanguageId::German, "Weltweite Ergebnisse werden geladen" }, 
				{ LanguageId::Dutch, "Wereldscores worden geladen" }, 
				{ LanguageId::Portuguese, "Carregando pontuações mundiais" }, 
				{ LanguageId::Italian, "Caricamento dei punteggi mondiali" }, 
				{ LanguageId::Korean, "전체 점수를 불러오는 중" }, 
				{ LanguageId::Russian, "Загрузка мировых результатов" }, 
			}
		},


		{ "The score service cannot be reached", 
			TextRow {
				{ LanguageId::Spanish, "No se puede conectar con el servicio de puntuaciones" }, 
				{ LanguageId::ChineseSimplified, "无\037法\037连\037接\037成\037绩\037服\037务" }, 
				{ LanguageId::ChineseTraditional, "無\037法\037連\037線\037至\037成\037績\037服\037務" }, 
				{ LanguageId::French, "Le service des scores est injoignable" }, 
				{ LanguageId::Japanese, "スコアサービスに\037接続できません" }, 
				{ LanguageId::German, "Der Ergebnisdienst ist nicht erreichbar" }, 
				{ LanguageId::Dutch, "De scoredienst is niet bereikbaar" }, 
				{ LanguageId::Portuguese, "Não foi possível acessar o serviço de pontuações" }, 
				{ LanguageId::Italian, "Il servizio dei punteggi non è raggiungibile" }, 
				{ LanguageId::Korean, "점수 서비스에 연결할 수 없습니다" }, 
				{ LanguageId::Russian, "Сервис результатов недоступен" }, 
			}
		},


		{ "World rank: #{0}", 
			TextRow {
				{ LanguageId::Spanish, "Puesto mundial: #{0}" }, 
				{ LanguageId::ChineseSimplified, "全\037球\037排\037名：\037#{0}" }, 
				{ LanguageId::ChineseTraditional, "全\037球\037排\037名：\037#{0}" }, 
				{ LanguageId::French, "Rang mondial : #{0}" }, 
				{ LanguageId::Japanese, "世界\037ランク：\037#{0}" }, 
				{ LanguageId::German, "Weltrang: #{0}" }, 
				{ LanguageId::Dutch, "Wereldpositie: #{0}" }, 
				{ LanguageId::Portuguese, "Posição mundial: #{0}" }, 
				{ LanguageId::Italian, "Posizione mondiale: #{0}" }, 
				{ LanguageId::Korean, "전체 순위: #{0}" }, 
				{ LanguageId::Russian, "Место в мире: #{0}" }, 
			}
		},


		{ "No world rank yet", 
			TextRow {
				{ LanguageId::Spanish, "Aún sin puesto mundial" }, 
				{ LanguageId::ChineseSimplified, "暂\037无\037全\037球\037排\037名" }, 
				{ LanguageId::ChineseTraditional, "尚\037無\037全\037球\037排\037名" }, 
				{ LanguageId::French, "Pas encore de rang mondial" }, 
				{ LanguageId::Japanese, "世界\037ランクはまだありません" }, 
				{ LanguageId::German, "Noch kein Weltrang" }, 
				{ LanguageId::Dutch, "Nog geen wereldpositie" }, 
				{ LanguageId::Portuguese, "Ainda sem posição mundial" }, 
				{ LanguageId::Italian, "Ancora nessuna posizione mondiale" }, 
				{ LanguageId::Korean, "아직 전체 순위가 없습니다" }, 
				{ LanguageId::Russian, "Пока нет места в мире" }, 
			}
		},


		{ "Your run {0}: verified", 
			TextRow {
				{ LanguageId::Spanish, "Tu partida {0}: verificada" }, 
				{ LanguageId::ChineseSimplified, "你\037的\037成\037绩 {0}：\037已\037验\037证" }, 
				{ LanguageId::ChineseTraditional, "你\037的\037成\037績 {0}：\037已\037驗\037證" }, 
				{ LanguageId::French, "Ta partie {0} : vérifiée" }, 
				{ LanguageId::Japanese, "あなたの\037プレイ {0}：\037確認済み" }, 
				{ LanguageId::German, "Dein Lauf {0}: bestätigt" }, 
				{ LanguageId::Dutch, "Jouw run {0}: bevestigd" }, 
				{ LanguageId::Portuguese, "Sua partida {0}: verificada" }, 
				{ LanguageId::Italian, "La tua corsa {0}: verificata" }, 
				{ LanguageId::Korean, "내 기록 {0}: 확인됨" }, 
				{ LanguageId::Russian, "Твой забег {0}: подтверждён" }, 
			}
		},


		{ "Your run {0}: queued", 
			TextRow {
				{ LanguageId::Spanish, "Tu partida {0}: en cola" }, 
				{ LanguageId::ChineseSimplified, "你\037的\037成\037绩 {0}：\037排\037队\037中" }, 
				{ LanguageId::ChineseTraditional, "你\037的\037成\037績 {0}：\037排\037隊\037中" }, 
				{ LanguageId::French, "Ta partie {0} : en attente" }, 
				{ LanguageId::Japanese, "あなたの\037プレイ {0}：\037確認待ち" }, 
				{ LanguageId::German, "Dein Lauf {0}: in der Warteschlange" }, 
				{ LanguageId::Dutch, "Jouw run {0}: in de wachtrij" }, 
				{ LanguageId::Portuguese, "Sua partida {0}: na fila" }, 
				{ LanguageId::Italian, "La tua corsa {0}: in coda" }, 
				{ LanguageId::Korean, "내 기록 {0}: 대기 중" }, 
				{ LanguageId::Russian, "Твой забег {0}: в очереди" }, 
			}
		},


		{ "Your run {0}: rejected", 
			TextRow {
				{ LanguageId::Spanish, "Tu partida {0}: rechazada" }, 
				{ LanguageId::ChineseSimplified, "你\037的\037成\037绩 {0}：\037被\037拒\037绝" }, 
				{ LanguageId::ChineseTraditional, "你\037的\037成\037績 {0}：\037被\037拒\037絕" }, 
				{ LanguageId::French, "Ta partie {0} : refusée" }, 
				{ LanguageId::Japanese, "あなたの\037プレイ {0}：\037却下" }, 
				{ LanguageId::German, "Dein Lauf {0}: abgelehnt" }, 
				{ LanguageId::Dutch, "Jouw run {0}: afgewezen" }, 
				{ LanguageId::Portuguese, "Sua partida {0}: recusada" }, 
				{ LanguageId::Italian, "La tua corsa {0}: rifiutata" }, 
				{ LanguageId::Korean, "내 기록 {0}: 거부됨" }, 
				{ LanguageId::Russian, "Твой забег {0}: отклонён" }, 
			}
		},


		{ "Your run {0}: not sent yet", 
			TextRow {
				{ LanguageId::Spanish, "Tu partida {0}: aún sin enviar" }, 
				{ LanguageId::ChineseSimplified, "你\037的\037成\037绩 {0}：\037尚\037未\037发\037送" }, 
				{ LanguageId::ChineseTraditional, "你\037的\037成\037績 {0}：\037尚\037未\037傳\037送" }, 
				{ LanguageId::French, "Ta partie {0} : pas encore envoyée" }, 
				{ LanguageId::Japanese, "あなたの\037プレイ {0}：\037未送信" }, 
				{ LanguageId::German, "Dein Lauf {0}: noch nicht gesendet" }, 
				{ LanguageId::Dutch, "Jouw run {0}: nog niet verzonden" }, 
				{ LanguageId::Portuguese, "Sua partida {0}: ainda não enviada" }, 
				{ LanguageId::Italian, "La tua corsa {0}: non ancora inviata" }, 
				{ LanguageId::Korean, "내 기록 {0}: 아직 보내지 않음" }, 
				{ LanguageId::Russian, "Твой забег {0}: ещё не отправлен" }, 
			}
		},


		{ "World score: {0}", 
			TextRow {
				{ LanguageId::Spanish, "Puntuación mundial: {0}" }, 
				{ LanguageId::ChineseSimplified, "全\037球\037成\037绩：\037{0}" }, 
				{ LanguageId::ChineseTraditional, "全\037球\037成\037績：\037{0}" }, 
				{ LanguageId::French, "Score mondial : {0}" }, 
				{ LanguageId::Japanese, "世界\037スコア：\037{0}" }, 
				{ LanguageId::German, "Weltwertung: {0}" }, 
				{ LanguageId::Dutch, "Wereldscore: {0}" }, 
				{ LanguageId::Portuguese, "Pontuação mundial: {0}" }, 
				{ LanguageId::Italian, "Punteggio mondiale: {0}" }, 
				{ LanguageId::Korean, "세계 점수: {0}" }, 
				{ LanguageId::Russian, "Мировой счёт: {0}" }, 
			}
		},


		{ "Watching the run of {0}", 
			TextRow {
				{ LanguageId::Spanish, "Viendo la partida de {0}" }, 
				{ LanguageId::ChineseSimplified, "正\037在\037观\037看 {0} 的\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "正\037在\037觀\037看 {0} 的\037成\037績" }, 
				{ LanguageId::French, "Partie de {0} en cours de visionnage" }, 
				{ LanguageId::Japanese, "{0} の\037プレイを\037観戦中" }, 
				{ LanguageId::German, "Du siehst den Lauf von {0}" }, 
				{ LanguageId::Dutch, "Je kijkt naar de run van {0}" }, 
				{ LanguageId::Portuguese, "Assistindo à partida de {0}" }, 
				{ LanguageId::Italian, "Stai guardando la corsa di {0}" }, 
				{ LanguageId::Korean, "{0}님의 기록을 보는 중" }, 
				{ LanguageId::Russian, "Просмотр забега: {0}" }, 
			}
		},


		{ "Leave", 
			TextRow {
				{ LanguageId::Spanish, "Salir" }, 
				{ LanguageId::ChineseSimplified, "离\037开" }, 
				{ LanguageId::ChineseTraditional, "離\037開" }, 
				{ LanguageId::French, "Quitter" }, 
				{ LanguageId::Japanese, "やめる" }, 
				{ LanguageId::German, "Verlassen" }, 
				{ LanguageId::Dutch, "Verlaten" }, 
				{ LanguageId::Portuguese, "Sair" }, 
				{ LanguageId::Italian, "Esci" }, 
				{ LanguageId::Korean, "나가기" }, 
				{ LanguageId::Russian, "Выйти" }, 
			}
		},


		{ "Rename", 
			TextRow {
				{ LanguageId::Spanish, "Renombrar" }, 
				{ LanguageId::ChineseSimplified, "改\037名" }, 
				{ LanguageId::ChineseTraditional, "改\037名" }, 
				{ LanguageId::French, "Renommer" }, 
				{ LanguageId::Japanese, "名前を\037変更" }, 
				{ LanguageId::German, "Umbenennen" }, 
				{ LanguageId::Dutch, "Hernoemen" }, 
				{ LanguageId::Portuguese, "Renomear" }, 
				{ LanguageId::Italian, "Rinomina" }, 
				{ LanguageId::Korean, "이름 변경" }, 
				{ LanguageId::Russian, "Сменить имя" }, 
			}
		},


		{ "Your name", 
			TextRow {
				{ LanguageId::Spanish, "Tu nombre" }, 
				{ LanguageId::ChineseSimplified, "你\037的\037名\037字" }, 
				{ LanguageId::ChineseTraditional, "你\037的\037名\037字" }, 
				{ LanguageId::French, "Ton nom" }, 
				{ LanguageId::Japanese, "あなたの\037名前" }, 
				{ LanguageId::German, "Dein Name" }, 
				{ LanguageId::Dutch, "Jouw naam" }, 
				{ LanguageId::Portuguese, "Seu nome" }, 
				{ LanguageId::Italian, "Il tuo nome" }, 
				{ LanguageId::Korean, "내 이름" }, 
				{ LanguageId::Russian, "Твоё имя" }, 
			}
		},


		{ "Your runs", 
			TextRow {
				{ LanguageId::Spanish, "Tus partidas" }, 
				{ LanguageId::ChineseSimplified, "你\037的\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "你\037的\037成\037績" }, 
				{ LanguageId::French, "Tes parties" }, 
				{ LanguageId::Japanese, "あなたの\037プレイ" }, 
				{ LanguageId::German, "Deine Läufe" }, 
				{ LanguageId::Dutch, "Jouw runs" }, 
				{ LanguageId::Portuguese, "Suas partidas" }, 
				{ LanguageId::Italian, "Le tue corse" }, 
				{ LanguageId::Korean, "내 기록" }, 
				{ LanguageId::Russian, "Твои забеги" }, 
			}
		},


		{ "No runs of yours yet", 
			TextRow {
				{ LanguageId::Spanish, "Aún no tienes partidas" }, 
				{ LanguageId::ChineseSimplified, "你\037还\037没\037有\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "你\037還\037沒\037有\037成\037績" }, 
				{ LanguageId::French, "Aucune partie pour l'instant" }, 
				{ LanguageId::Japanese, "まだ\037プレイがありません" }, 
				{ LanguageId::German, "Noch keine Läufe" }, 
				{ LanguageId::Dutch, "Nog geen runs" }, 
				{ LanguageId::Portuguese, "Nenhuma partida ainda" }, 
				{ LanguageId::Italian, "Ancora nessuna corsa" }, 
				{ LanguageId::Korean, "아직 기록이 없어요" }, 
				{ LanguageId::Russian, "Пока нет забегов" }, 
			}
		},


		{ "Cancel", 
			TextRow {
				{ LanguageId::Spanish, "Cancelar" }, 
				{ LanguageId::ChineseSimplified, "取\037消" }, 
				{ LanguageId::ChineseTraditional, "取\037消" }, 
				{ LanguageId::French, "Annuler" }, 
				{ LanguageId::Japanese, "キャンセル" }, 
				{ LanguageId::German, "Abbrechen" }, 
				{ LanguageId::Dutch, "Annuleren" }, 
				{ LanguageId::Portuguese, "Cancelar" }, 
				{ LanguageId::Italian, "Annulla" }, 
				{ LanguageId::Korean, "취소" }, 
				{ LanguageId::Russian, "Отмена" }, 
			}
		},


		{ "OK", 
			TextRow {
				{ LanguageId::Spanish, "Aceptar" }, 
				{ LanguageId::ChineseSimplified, "确\037定" }, 
				{ LanguageId::ChineseTraditional, "確\037定" }, 
				{ LanguageId::French, "OK" }, 
				{ LanguageId::Japanese, "OK" }, 
				{ LanguageId::German, "OK" }, 
				{ LanguageId::Dutch, "OK" }, 
				{ LanguageId::Portuguese, "OK" }, 
				{ LanguageId::Italian, "OK" }, 
				{ LanguageId::Korean, "확인" }, 
				{ LanguageId::Russian, "ОК" }, 
			}
		},


		{ "Fetching the run", 
			TextRow {
				{ LanguageId::Spanish, "Cargando la partida" }, 
				{ LanguageId::ChineseSimplified, "正\037在\037获\037取\037这\037次\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "正\037在\037取\037得\037這\037次\037成\037績" }, 
				{ LanguageId::French, "Chargement de la partie" }, 
				{ LanguageId::Japanese, "プレイを\037取得中" }, 
				{ LanguageId::German, "Lauf wird geladen" }, 
				{ LanguageId::Dutch, "Run wordt geladen" }, 
				{ LanguageId::Portuguese, "Carregando a partida" }, 
				{ LanguageId::Italian, "Caricamento della corsa" }, 
				{ LanguageId::Korean, "기록을 불러오는 중" }, 
				{ LanguageId::Russian, "Загрузка забега" }, 
			}
		},


		{ "This run could not be fetched", 
			TextRow {
				{ LanguageId::Spanish, "No se pudo cargar esta partida" }, 
				{ LanguageId::ChineseSimplified, "无\037法\037获\037取\037这\037次\037成\037绩" }, 
				{ LanguageId::ChineseTraditional, "無\037法\037取\037得\037這\037次\037成\037績" }, 
				{ LanguageId::French, "Impossible de charger cette partie" }, 
				{ LanguageId::Japanese, "この\037プレイを\037取得できませんでした" }, 
				{ LanguageId::German, "Dieser Lauf konnte nicht geladen werden" }, 
				{ LanguageId::Dutch, "Deze run kon niet worden geladen" }, 
				{ LanguageId::Portuguese, "Não foi possível carregar esta partida" }, 
				{ LanguageId::Italian, "Impossibile caricare questa corsa" }, 
				{ LanguageId::Korean, "이 기록을 불러올 수 없습니다" }, 
				{ LanguageId::Russian, "Не удалось загрузить забег" }, 
			}
		},


		{ "This run is of a level this game has not", 
			TextRow {
				{ LanguageId::Spanish, "Esta partida es de un nivel que este juego no tiene" }, 
				{ LanguageId::ChineseSimplified, "这\037次\037成\037绩\037来\037自\037本\037游\037戏\037没\037有\037的\037关\037卡" }, 
				{ LanguageId::ChineseTraditional, "這\037次\037成\037績\037來\037自\037本\037遊\037戲\037沒\037有\037的\037關\037卡" }, 
				{ LanguageId::French, "Cette partie vient d'un niveau absent de ce jeu" }, 
				{ LanguageId::Japanese, "この\037プレイはこの\037ゲームにない\037レベルのものです" }, 
				{ LanguageId::German, "Dieser Lauf stammt aus einem Level, das dieses Spiel nicht hat" }, 
				{ LanguageId::Dutch, "Deze run is van een level dat dit spel niet heeft" }, 
				{ LanguageId::Portuguese, "Esta partida é de um nível que este jogo não tem" }, 
				{ LanguageId::Italian, "Questa corsa è di un livello che questo gioco non ha" }, 
				{ LanguageId::Korean, "이 게임에 없는 레벨의 기록입니다" }, 
				{ LanguageId::Russian, "Этот забег с уровня, которого нет в игре" }, 
			}
		},


		{ "This run was played on another version of the level", 
			TextRow {
				{ LanguageId::Spanish, "Esta partida se jugó en otra versión del nivel" }, 
				{ LanguageId::ChineseSimplified, "这\037次\037成\037绩\037来\037自\037该\037关\037卡\037的\037另\037一\037个\037版\037本" }, 
				{ LanguageId::ChineseTraditional, "這\037次\037成\037績\037來\037自\037該\037關\037卡\037的\037另\037一\037個\037版\037本" }, 
				{ LanguageId::French, "Cette partie a été jouée sur une autre version du niveau" }, 
				{ LanguageId::Japanese, "この\037プレイは\037別の\037バージョンの\037レベルで\037遊ばれました" }, 
				{ LanguageId::German, "Dieser Lauf wurde auf einer anderen Version des Levels gespielt" }, 
				{ LanguageId::Dutch, "Deze run is op een andere versie van het level gespeeld" }, 
				{ LanguageId::Portuguese, "Esta partida foi jogada em outra versão do nível" }, 
				{ LanguageId::Italian, "Questa corsa è stata giocata su un'altra versione del livello" }, 
				{ LanguageId::Korean, "다른 버전의 레벨에서 플레이한 기록입니다" }, 
				{ LanguageId::Russian, "Забег сыгран на другой версии уровня" }, 
			}
		},


		{ "A name has 1 to 24 letters and no control characters", 
			TextRow {
				{ LanguageId::Spanish, "Un nombre tiene de 1 a 24 letras y ningún carácter de control" }, 
				{ LanguageId::ChineseSimplified, "名\037字\037须\037为 1 到 24 个\037字\037符，\037且\037不\037含\037控\037制\037字\037符" }, 
				{ LanguageId::ChineseTraditional, "名\037字\037須\037為 1 到 24 個\037字\037元，\037且\037不\037含\037控\037制\037字\037元" }, 
				{ LanguageId::French, "Un nom compte de 1 à 24 lettres, sans caractère de contrôle" }, 
				{ LanguageId::Japanese, "名前は\0371〜\03724\037文字で、\037制御文字は\037使えません" }, 
				{ LanguageId::German, "Ein Name hat 1 bis 24 Zeichen und keine Steuerzeichen" }, 
				{ LanguageId::Dutch, "Een naam heeft 1 tot 24 tekens en geen stuurtekens" }, 
				{ LanguageId::Portuguese, "Um nome tem de 1 a 24 letras e nenhum caractere de controle" }, 
				{ LanguageId::Italian, "Un nome ha da 1 a 24 lettere e nessun carattere di controllo" }, 
				{ LanguageId::Korean, "이름은 1~24자이며 제어 문자는 쓸 수 없습니다" }, 
				{ LanguageId::Russian, "Имя: от 1 до 24 знаков, без управляющих символов" }, 
			}
		},


		{ "Saving the name", 
			TextRow {
				{ LanguageId::Spanish, "Guardando el nombre" }, 
				{ LanguageId::ChineseSimplified, "正\037在\037保\037存\037名\037字" }, 
				{ LanguageId::ChineseTraditional, "正\037在\037儲\037存\037名\037字" }, 
				{ LanguageId::French, "Enregistrement du nom" }, 
				{ LanguageId::Japanese, "名前を\037保存中" }, 
				{ LanguageId::German, "Name wird gespeichert" }, 
				{ LanguageId::Dutch, "Naam wordt opgeslagen" }, 
				{ LanguageId::Portuguese, "Salvando o nome" }, 
				{ LanguageId::Italian, "Salvataggio del nome" }, 
				{ LanguageId::Korean, "이름을 저장하는 중" }, 
				{ LanguageId::Russian, "Сохранение имени" }, 
			}
		},


		{ "The score service refused this name", 
			TextRow {
				{ LanguageId::Spanish, "El servicio de puntuaciones rechazó este nombre" }, 
				{ LanguageId::ChineseSimplified, "成\037绩\037服\037务\037拒\037绝\037了\037这\037个\037名\037字" }, 
				{ LanguageId::ChineseTraditional, "成\037績\037服\037務\037拒\037絕\037了\037這\037個\037名\037字" }, 
				{ LanguageId::French, "Le service des scores a refusé ce nom" }, 
				{ LanguageId::Japanese, "スコアサービスがこの\037名前を\037拒否しました" }, 
				{ LanguageId::German, "Der Ergebnisdienst hat diesen Namen abgelehnt" }, 
				{ LanguageId::Dutch, "De scoredienst heeft deze naam geweigerd" }, 
				{ LanguageId::Portuguese, "O serviço de pontuações recusou este nome" }, 
				{ LanguageId::Italian, "Il servizio dei punteggi ha rifiutato questo nome" }, 
				{ LanguageId::Korean, "점수 서비스가 이 이름을 거부했습니다" }, 
				{ LanguageId::Russian, "Сервис результатов отклонил это имя" }, 
			}
		},


		{ "Watch", 
			TextRow {
				{ LanguageId::Spanish, "Ver" }, 
				{ LanguageId::ChineseSimplified, "观\037看" }, 
				{ LanguageId::ChineseTraditional, "觀\037看" }, 
				{ LanguageId::French, "Regarder" }, 
				{ LanguageId::Japanese, "観戦" }, 
				{ LanguageId::German, "Ansehen" }, 
				{ LanguageId::Dutch, "Bekijken" }, 
				{ LanguageId::Portuguese, "Assistir" }, 
				{ LanguageId::Italian, "Guarda" }, 
				{ LanguageId::Korean, "보기" }, 
				{ LanguageId::Russian, "Смотреть" }, 
			}
		},


	};


} // end class
