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
				{ LanguageId::ChineseSimplified, "开始" }, 
				{ LanguageId::ChineseTraditional, "開始" }, 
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
				{ LanguageId::ChineseSimplified, "预备" }, 
				{ LanguageId::ChineseTraditional, "準備" }, 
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
				{ LanguageId::ChineseSimplified, "开始！" }, 
				{ LanguageId::ChineseTraditional, "開始！" }, 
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
				{ LanguageId::ChineseSimplified, "菜单" }, 
				{ LanguageId::ChineseTraditional, "選單" }, 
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
				{ LanguageId::ChineseSimplified, "继续" }, 
				{ LanguageId::ChineseTraditional, "繼續" }, 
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
				{ LanguageId::ChineseSimplified, "设置" }, 
				{ LanguageId::ChineseTraditional, "設定" }, 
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
				{ LanguageId::ChineseSimplified, "暂停" }, 
				{ LanguageId::ChineseTraditional, "暫停" }, 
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
				{ LanguageId::ChineseSimplified, "已暂停" }, 
				{ LanguageId::ChineseTraditional, "已暫停" }, 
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
				{ LanguageId::ChineseSimplified, "继续游戏" }, 
				{ LanguageId::ChineseTraditional, "繼續遊戲" }, 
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
				{ LanguageId::ChineseSimplified, "重试" }, 
				{ LanguageId::ChineseTraditional, "重試" }, 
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
				{ LanguageId::ChineseSimplified, "游戏结束" }, 
				{ LanguageId::ChineseTraditional, "遊戲結束" }, 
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
				{ LanguageId::ChineseSimplified, "关卡" }, 
				{ LanguageId::ChineseTraditional, "關卡" }, 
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
				{ LanguageId::ChineseSimplified, "从级别{0}" }, 
				{ LanguageId::ChineseTraditional, "從級別{0}" }, 
				{ LanguageId::French, "DE NIVEAU {0}" }, 
				{ LanguageId::Japanese, "レベルから{0}" }, 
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
				{ LanguageId::ChineseSimplified, "成绩： {0}" }, 
				{ LanguageId::ChineseTraditional, "成績： {0}" }, 
				{ LanguageId::French, "SCORE : {0}" }, 
				{ LanguageId::Japanese, "スコア：{0}" }, 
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
				{ LanguageId::ChineseSimplified, "出发" }, 
				{ LanguageId::ChineseTraditional, "出發" }, 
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
				{ LanguageId::ChineseSimplified, "警告" }, 
				{ LanguageId::ChineseTraditional, "警告" }, 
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
				{ LanguageId::ChineseSimplified, "继续？" }, 
				{ LanguageId::ChineseTraditional, "繼續？" }, 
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
				{ LanguageId::ChineseSimplified, "检查点" }, 
				{ LanguageId::ChineseTraditional, "檢查點" }, 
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
				{ LanguageId::ChineseSimplified, "领取" }, 
				{ LanguageId::ChineseTraditional, "領取" }, 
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
				{ LanguageId::ChineseSimplified, "返回" }, 
				{ LanguageId::ChineseTraditional, "返回" }, 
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
				{ LanguageId::ChineseSimplified, "分享" }, 
				{ LanguageId::ChineseTraditional, "分享" }, 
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
				{ LanguageId::ChineseSimplified, "加载中" }, 
				{ LanguageId::ChineseTraditional, "加載中" }, 
				{ LanguageId::French, "CHARGEMENT" }, 
				{ LanguageId::Japanese, "読み込み中" }, 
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
				{ LanguageId::ChineseSimplified, "已完成" }, 
				{ LanguageId::ChineseTraditional, "已完成" }, 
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
				{ LanguageId::ChineseSimplified, "给我们评分" }, 
				{ LanguageId::ChineseTraditional, "為我們評分" }, 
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
				{ LanguageId::ChineseSimplified, "步数" }, 
				{ LanguageId::ChineseTraditional, "步數" }, 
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
				{ LanguageId::ChineseSimplified, "过关！" }, 
				{ LanguageId::ChineseTraditional, "過關！" }, 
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
				{ LanguageId::ChineseSimplified, "下一关" }, 
				{ LanguageId::ChineseTraditional, "下一關" }, 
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
				{ LanguageId::ChineseSimplified, "重玩" }, 
				{ LanguageId::ChineseTraditional, "重玩" }, 
				{ LanguageId::French, "REJOUER" }, 
				{ LanguageId::Japanese, "もう一度" }, 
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
				{ LanguageId::ChineseSimplified, "提示" }, 
				{ LanguageId::ChineseTraditional, "提示" }, 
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
				{ LanguageId::ChineseSimplified, "恭喜" }, 
				{ LanguageId::ChineseTraditional, "恭喜" }, 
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
				{ LanguageId::ChineseSimplified, "锁定" }, 
				{ LanguageId::ChineseTraditional, "鎖定" }, 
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
				{ LanguageId::ChineseSimplified, "再试一次" }, 
				{ LanguageId::ChineseTraditional, "再試一次" }, 
				{ LanguageId::French, "RÉESSAIE" }, 
				{ LanguageId::Japanese, "もう一度挑戦" }, 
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
				{ LanguageId::ChineseSimplified, "你赢了！" }, 
				{ LanguageId::ChineseTraditional, "你贏了！" }, 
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
				{ LanguageId::ChineseSimplified, "任务：保护飞船" }, 
				{ LanguageId::ChineseTraditional, "任務：保護飛船" }, 
				{ LanguageId::French, "Mission : protège les vaisseaux spatiaux" }, 
				{ LanguageId::Japanese, "ミッション：宇宙船を守れ" }, 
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
				{ LanguageId::ChineseSimplified, "剩余次数" }, 
				{ LanguageId::ChineseTraditional, "剩餘次數" }, 
				{ LanguageId::French, "Essais restants" }, 
				{ LanguageId::Japanese, "残り回数" }, 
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
				{ LanguageId::ChineseSimplified, "语言" }, 
				{ LanguageId::ChineseTraditional, "語言" }, 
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
				{ LanguageId::ChineseSimplified, "维斯卡林" }, 
				{ LanguageId::ChineseTraditional, "維斯卡林" }, 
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
				{ LanguageId::ChineseSimplified, "射击" }, 
				{ LanguageId::ChineseTraditional, "射擊" }, 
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
				{ LanguageId::ChineseSimplified, "轨道" }, 
				{ LanguageId::ChineseTraditional, "軌道" }, 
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
				{ LanguageId::ChineseSimplified, "剩余生命" }, 
				{ LanguageId::ChineseTraditional, "剩餘生命" }, 
				{ LanguageId::French, "Vies restantes" }, 
				{ LanguageId::Japanese, "残りライフ" }, 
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
				{ LanguageId::ChineseSimplified, "获取更多生命" }, 
				{ LanguageId::ChineseTraditional, "獲取更多生命" }, 
				{ LanguageId::French, "Obtenir plus de vies" }, 
				{ LanguageId::Japanese, "ライフを増やす" }, 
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
				{ LanguageId::ChineseSimplified, "任务完成" }, 
				{ LanguageId::ChineseTraditional, "任務完成" }, 
				{ LanguageId::French, "Mission accomplie" }, 
				{ LanguageId::Japanese, "ミッション完了" }, 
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
				{ LanguageId::ChineseSimplified, "敬请期待" }, 
				{ LanguageId::ChineseTraditional, "敬請期待" }, 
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
				{ LanguageId::ChineseSimplified, "穆尔沃·泽皮特" }, 
				{ LanguageId::ChineseTraditional, "穆爾沃·澤皮特" }, 
				{ LanguageId::French, "Murvo Zeppit" }, 
				{ LanguageId::Japanese, "ムルヴォ・ゼピット" }, 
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
				{ LanguageId::ChineseSimplified, "第1关" }, 
				{ LanguageId::ChineseTraditional, "第1關" }, 
				{ LanguageId::French, "NIVEAU 1" }, 
				{ LanguageId::Japanese, "レベル1" }, 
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
				{ LanguageId::ChineseSimplified, "第2关" }, 
				{ LanguageId::ChineseTraditional, "第2關" }, 
				{ LanguageId::French, "NIVEAU 2" }, 
				{ LanguageId::Japanese, "レベル2" }, 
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
				{ LanguageId::ChineseSimplified, "第3关" }, 
				{ LanguageId::ChineseTraditional, "第3關" }, 
				{ LanguageId::French, "NIVEAU 3" }, 
				{ LanguageId::Japanese, "レベル3" }, 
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
				{ LanguageId::ChineseSimplified, "第4关" }, 
				{ LanguageId::ChineseTraditional, "第4關" }, 
				{ LanguageId::French, "NIVEAU 4" }, 
				{ LanguageId::Japanese, "レベル4" }, 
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
				{ LanguageId::ChineseSimplified, "第5关" }, 
				{ LanguageId::ChineseTraditional, "第5關" }, 
				{ LanguageId::French, "NIVEAU 5" }, 
				{ LanguageId::Japanese, "レベル5" }, 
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
				{ LanguageId::ChineseSimplified, "第6关" }, 
				{ LanguageId::ChineseTraditional, "第6關" }, 
				{ LanguageId::French, "NIVEAU 6" }, 
				{ LanguageId::Japanese, "レベル6" }, 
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
				{ LanguageId::ChineseSimplified, "第7关" }, 
				{ LanguageId::ChineseTraditional, "第7關" }, 
				{ LanguageId::French, "NIVEAU 7" }, 
				{ LanguageId::Japanese, "レベル7" }, 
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
				{ LanguageId::ChineseSimplified, "第8关" }, 
				{ LanguageId::ChineseTraditional, "第8關" }, 
				{ LanguageId::French, "NIVEAU 8" }, 
				{ LanguageId::Japanese, "レベル8" }, 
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
				{ LanguageId::ChineseSimplified, "第9关" }, 
				{ LanguageId::ChineseTraditional, "第9關" }, 
				{ LanguageId::French, "NIVEAU 9" }, 
				{ LanguageId::Japanese, "レベル9" }, 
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
				{ LanguageId::ChineseSimplified, "第10关" }, 
				{ LanguageId::ChineseTraditional, "第10關" }, 
				{ LanguageId::French, "NIVEAU 10" }, 
				{ LanguageId::Japanese, "レベル10" }, 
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
				{ LanguageId::ChineseSimplified, "任务：摧毁外星生物" }, 
				{ LanguageId::ChineseTraditional, "任務：摧毀外星生物" }, 
				{ LanguageId::French, "Mission : détruis les créatures extraterrestres" }, 
				{ LanguageId::Japanese, "ミッション：エイリアンを倒せ" }, 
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
				{ LanguageId::ChineseSimplified, "任务：消灭外星生物" }, 
				{ LanguageId::ChineseTraditional, "任務：消滅外星生物" }, 
				{ LanguageId::French, "Mission : élimine les créatures extraterrestres" }, 
				{ LanguageId::Japanese, "ミッション：エイリアンを殲滅せよ" }, 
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
				{ LanguageId::ChineseSimplified, "星球{0}" }, 
				{ LanguageId::ChineseTraditional, "星球{0}" }, 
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
				{ LanguageId::ChineseSimplified, "获取" }, 
				{ LanguageId::ChineseTraditional, "獲取" }, 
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
				{ LanguageId::ChineseSimplified, "最高分：" }, 
				{ LanguageId::ChineseTraditional, "最高分：" }, 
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
				{ LanguageId::ChineseSimplified, "玩游戏赢免费礼物" }, 
				{ LanguageId::ChineseTraditional, "玩遊戲贏免費禮物" }, 
				{ LanguageId::French, "Joue pour gagner un cadeau GRATUIT" }, 
				{ LanguageId::Japanese, "プレイして無料ギフトをゲット" }, 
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
				{ LanguageId::ChineseSimplified, "穆尔沃·昆泽尔" }, 
				{ LanguageId::ChineseTraditional, "穆爾沃·昆澤爾" }, 
				{ LanguageId::French, "Murvo Quenzel" }, 
				{ LanguageId::Japanese, "ムルヴォ・クエンツェル" }, 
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
				{ LanguageId::ChineseSimplified, "最好成绩：{0}" }, 
				{ LanguageId::ChineseTraditional, "最好成績：{0}" }, 
				{ LanguageId::French, "Meilleur score : {0}" }, 
				{ LanguageId::Japanese, "ベストスコア：{0}" }, 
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
				{ LanguageId::ChineseSimplified, "进展" }, 
				{ LanguageId::ChineseTraditional, "進展" }, 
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
				{ LanguageId::ChineseSimplified, "点击解锁" }, 
				{ LanguageId::ChineseTraditional, "點擊解鎖" }, 
				{ LanguageId::French, "Touche pour déverrouiller" }, 
				{ LanguageId::Japanese, "ロックを解除するにはタップ" }, 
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
				{ LanguageId::ChineseSimplified, "解锁" }, 
				{ LanguageId::ChineseTraditional, "解鎖" }, 
				{ LanguageId::French, "Déverrouiller" }, 
				{ LanguageId::Japanese, "ロック解除" }, 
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
				{ LanguageId::ChineseSimplified, "标准礼物" }, 
				{ LanguageId::ChineseTraditional, "標準禮物" }, 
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
				{ LanguageId::ChineseSimplified, "经典礼物" }, 
				{ LanguageId::ChineseTraditional, "經典禮物" }, 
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
				{ LanguageId::ChineseSimplified, "超级礼物" }, 
				{ LanguageId::ChineseTraditional, "超級禮物" }, 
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
				{ LanguageId::ChineseSimplified, "幸运礼物" }, 
				{ LanguageId::ChineseTraditional, "幸運禮物" }, 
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
				{ LanguageId::ChineseSimplified, "史诗礼物" }, 
				{ LanguageId::ChineseTraditional, "史詩禮物" }, 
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
				{ LanguageId::ChineseSimplified, "没有足够金币" }, 
				{ LanguageId::ChineseTraditional, "沒有足夠的硬幣" }, 
				{ LanguageId::French, "Pas assez pièce" }, 
				{ LanguageId::Japanese, "十分ではないコイン" }, 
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
				{ LanguageId::ChineseSimplified, "看广告送金币" }, 
				{ LanguageId::ChineseTraditional, "觀看AD獲得免費的硬幣" }, 
				{ LanguageId::French, "Regarde une pub pour des pièces GRATUITES" }, 
				{ LanguageId::Japanese, "広告を見て無料コインをゲット" }, 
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
				{ LanguageId::ChineseSimplified, "打开" }, 
				{ LanguageId::ChineseTraditional, "打開" }, 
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
				{ LanguageId::ChineseSimplified, "进行中" }, 
				{ LanguageId::ChineseTraditional, "進行中" }, 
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
				{ LanguageId::ChineseSimplified, "你的奖励" }, 
				{ LanguageId::ChineseTraditional, "你的獎勵" }, 
				{ LanguageId::French, "Ta récompense" }, 
				{ LanguageId::Japanese, "獲得した報酬" }, 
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
				{ LanguageId::ChineseSimplified, "用金币换取更多生命来游戏" }, 
				{ LanguageId::ChineseTraditional, "用金幣換取更多生命來遊戲" }, 
				{ LanguageId::French, "Utilise des PIÈCES pour obtenir plus de VIES et JOUER" }, 
				{ LanguageId::Japanese, "コインでライフを増やしてプレイしよう" }, 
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
				{ LanguageId::ChineseSimplified, "金币" }, 
				{ LanguageId::ChineseTraditional, "金幣" }, 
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
				{ LanguageId::ChineseSimplified, "礼物栏已满" }, 
				{ LanguageId::ChineseTraditional, "禮物欄已滿" }, 
				{ LanguageId::French, "Emplacements cadeaux pleins" }, 
				{ LanguageId::Japanese, "ギフト枠がいっぱいです" }, 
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
				{ LanguageId::ChineseSimplified, "生命" }, 
				{ LanguageId::ChineseTraditional, "生命" }, 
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
				{ LanguageId::ChineseSimplified, "广告暂不可用，请稍后再试" }, 
				{ LanguageId::ChineseTraditional, "廣告暫不可用，請稍後再試" }, 
				{ LanguageId::French, "Pub indisponible, réessaie plus tard" }, 
				{ LanguageId::Japanese, "広告を表示できません。後でもう一度お試しください" }, 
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
				{ LanguageId::ChineseSimplified, "区域" }, 
				{ LanguageId::ChineseTraditional, "區域" }, 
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
				{ LanguageId::ChineseSimplified, "消耗一条生命继续前进" }, 
				{ LanguageId::ChineseTraditional, "消耗一條生命繼續前進" }, 
				{ LanguageId::French, "Utilise une vie pour continuer" }, 
				{ LanguageId::Japanese, "ライフを1つ使って続けよう" }, 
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
				{ LanguageId::ChineseSimplified, "排行榜" }, 
				{ LanguageId::ChineseTraditional, "排行榜" }, 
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
				{ LanguageId::ChineseSimplified, "暂无成绩" }, 
				{ LanguageId::ChineseTraditional, "暫無成績" }, 
				{ LanguageId::French, "Aucun score pour l'instant" }, 
				{ LanguageId::Japanese, "まだスコアがありません" }, 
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
				{ LanguageId::ChineseSimplified, "未登录" }, 
				{ LanguageId::ChineseTraditional, "未登入" }, 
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
				{ LanguageId::ChineseSimplified, "你还没有成绩" }, 
				{ LanguageId::ChineseTraditional, "你還沒有成績" }, 
				{ LanguageId::French, "Tu n'as pas encore de score" }, 
				{ LanguageId::Japanese, "あなたのスコアはまだありません" }, 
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
				{ LanguageId::ChineseSimplified, "商店" }, 
				{ LanguageId::ChineseTraditional, "商店" }, 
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
				{ LanguageId::ChineseSimplified, "礼物" }, 
				{ LanguageId::ChineseTraditional, "禮物" }, 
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
				{ LanguageId::ChineseSimplified, "成绩" }, 
				{ LanguageId::ChineseTraditional, "成績" }, 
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
				{ LanguageId::ChineseSimplified, "关于" }, 
				{ LanguageId::ChineseTraditional, "關於" }, 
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
				{ LanguageId::ChineseSimplified, "用金币换生命" }, 
				{ LanguageId::ChineseTraditional, "用金幣換生命" }, 
				{ LanguageId::French, "Des vies contre des pièces" }, 
				{ LanguageId::Japanese, "コインでライフを購入" }, 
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
				{ LanguageId::ChineseSimplified, "礼物包" }, 
				{ LanguageId::ChineseTraditional, "禮物包" }, 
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
				{ LanguageId::ChineseSimplified, "金币包" }, 
				{ LanguageId::ChineseTraditional, "金幣包" }, 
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
				{ LanguageId::ChineseSimplified, "领取" }, 
				{ LanguageId::ChineseTraditional, "領取" }, 
				{ LanguageId::French, "Récupérer" }, 
				{ LanguageId::Japanese, "受け取る" }, 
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
				{ LanguageId::ChineseSimplified, "礼物盒" }, 
				{ LanguageId::ChineseTraditional, "禮物盒" }, 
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
				{ LanguageId::ChineseSimplified, "在关卡中赢得礼物盒，点击它的栏位，时间到了就打开它。" }, 
				{ LanguageId::ChineseTraditional, "在關卡中贏得禮物盒，點擊它的欄位，時間到了就打開它。" }, 
				{ LanguageId::French, "Gagne une boîte cadeau dans un niveau, touche son emplacement et ouvre-la quand le temps est écoulé." }, 
				{ LanguageId::Japanese, "レベルでギフトボックスを獲得し、枠をタップして、時間になったら開けよう。" }, 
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
				{ LanguageId::ChineseSimplified, "向右滚动，点击跳跃，再点一次二段跳。" }, 
				{ LanguageId::ChineseTraditional, "向右滾動，點擊跳躍，再點一次二段跳。" }, 
				{ LanguageId::French, "Roule vers la droite, touche pour sauter, touche encore pour un double saut." }, 
				{ LanguageId::Japanese, "右へ転がり、タップでジャンプ、もう一度タップで二段ジャンプ。" }, 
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
				{ LanguageId::ChineseSimplified, "收集金币，抓住小鸟，躲避危险。" }, 
				{ LanguageId::ChineseTraditional, "收集金幣，抓住小鳥，躲避危險。" }, 
				{ LanguageId::French, "Ramasse des pièces, attrape des oiseaux, évite les dangers." }, 
				{ LanguageId::Japanese, "コインを集め、鳥をつかまえ、危険をよけよう。" }, 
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
				{ LanguageId::ChineseSimplified, "版本" }, 
				{ LanguageId::ChineseTraditional, "版本" }, 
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
				{ LanguageId::ChineseSimplified, "广告" }, 
				{ LanguageId::ChineseTraditional, "廣告" }, 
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
				{ LanguageId::ChineseSimplified, "滚动、跳跃，收集每一枚金币！" }, 
				{ LanguageId::ChineseTraditional, "滾動、跳躍，收集每一枚金幣！" }, 
				{ LanguageId::French, "Roule, saute et attrape toutes les pièces !" }, 
				{ LanguageId::Japanese, "転がって、跳んで、コインを全部集めよう！" }, 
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
				{ LanguageId::ChineseSimplified, "免费畅玩——点击、跳跃、获胜！" }, 
				{ LanguageId::ChineseTraditional, "免費暢玩——點擊、跳躍、獲勝！" }, 
				{ LanguageId::French, "Gratuit - touche, saute, gagne !" }, 
				{ LanguageId::Japanese, "無料でプレイ - タップ、ジャンプ、勝利！" }, 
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
				{ LanguageId::ChineseSimplified, "跳过" }, 
				{ LanguageId::ChineseTraditional, "跳過" }, 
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
				{ LanguageId::ChineseSimplified, "目前无法保存你的进度。进度会被保留，并尽快保存。" }, 
				{ LanguageId::ChineseTraditional, "目前無法儲存你的進度。進度會被保留，並盡快儲存。" }, 
				{ LanguageId::French, "Ta progression ne peut pas être enregistrée pour l'instant. Elle est conservée et sera enregistrée dès que possible." }, 
				{ LanguageId::Japanese, "今は進行状況を保存できません。データは保持され、できるだけ早く保存されます。" }, 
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
				{ LanguageId::ChineseSimplified, "{0}小时" }, 
				{ LanguageId::ChineseTraditional, "{0}小時" }, 
				{ LanguageId::French, "{0} h" }, 
				{ LanguageId::Japanese, "{0}時間" }, 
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
				{ LanguageId::ChineseSimplified, "{0}分钟" }, 
				{ LanguageId::ChineseTraditional, "{0}分鐘" }, 
				{ LanguageId::French, "{0} min" }, 
				{ LanguageId::Japanese, "{0}分" }, 
				{ LanguageId::German, "{0} Min." }, 
				{ LanguageId::Dutch, "{0} min" }, 
				{ LanguageId::Portuguese, "{0} min" }, 
				{ LanguageId::Italian, "{0} min" }, 
				{ LanguageId::Korean, "{0}분" }, 
				{ LanguageId::Russian, "{0} мин" }, 
			}
		},


	};


} // end class
