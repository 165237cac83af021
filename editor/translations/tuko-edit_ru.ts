<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>tuko::editor::Board_tools</name>
        <message>
            <source>Floor</source>
            <translation>Пол</translation>
        </message>
        <message>
            <source>Wall</source>
            <translation>Стена</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Тюк</translation>
        </message>
        <message>
            <source>Goal</source>
            <translation>Место</translation>
        </message>
        <message>
            <source>Box on Goal</source>
            <translation>Тюк на месте</translation>
        </message>
        <message>
            <source>Start Square</source>
            <translation>Старт</translation>
        </message>
        <message>
            <source>%1 (key %2)</source>
            <translation>%1 (клавиша %2)</translation>
        </message>
        <message>
            <source>&amp;Mirror Left to Right</source>
            <translation>&amp;Отразить слева направо</translation>
        </message>
        <message>
            <source>Mirror &amp;Top to Bottom</source>
            <translation>Отразить сверху вни&amp;з</translation>
        </message>
        <message>
            <source>Shift &amp;Left</source>
            <translation>Сдвинуть в&amp;лево</translation>
        </message>
        <message>
            <source>Shift &amp;Right</source>
            <translation>Сдвинуть в&amp;право</translation>
        </message>
        <message>
            <source>Shift U&amp;p</source>
            <translation>Сдвинуть вв&amp;ерх</translation>
        </message>
        <message>
            <source>Shift D&amp;own</source>
            <translation>Сдвинуть вн&amp;из</translation>
        </message>
        <message>
            <source>Show &amp;Dead Squares</source>
            <translation>Показывать &amp;мёртвые клетки</translation>
        </message>
        <message>
            <source>Marks the squares from which no box can ever reach a goal</source>
            <translation>Отмечает клетки, с которых ни один тюк уже не дойдёт до места</translation>
        </message>
        <message>
            <source>The box at column %1, row %2 can never reach a goal.</source>
            <translation>Тюк в столбце %1, строке %2 уже никогда не дойдёт до места.</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Command_line</name>
        <message>
            <source>Draws levels for the Tuko box-pushing game and says at every edit whether each level can be solved.</source>
            <translation>Рисует уровни игры «Тюковик» и после каждой правки сообщает, можно ли решить каждый уровень.</translation>
        </message>
        <message>
            <source>Map files to open, each in a window of its own. A name not on disk is a new file saved there.</source>
            <translation>Файлы карт; каждый открывается в своём окне. Имя, которого нет на диске, — новый файл, который будет сохранён под этим именем.</translation>
        </message>
        <message>
            <source>[FILE...]</source>
            <translation>[ФАЙЛ...]</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>ФАЙЛ</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Disk_watch</name>
        <message>
            <source>File Changed on Disk</source>
            <translation>Файл изменён на диске</translation>
        </message>
        <message>
            <source>%1 was changed on disk by another program or window. Reload it and lose the changes made here?</source>
            <translation>Файл %1 изменён на диске другой программой или другим окном. Прочитать его заново и потерять сделанные здесь изменения?</translation>
        </message>
        <message>
            <source>%1 was changed on disk by another program or window. Reload it?</source>
            <translation>Файл %1 изменён на диске другой программой или другим окном. Прочитать его заново?</translation>
        </message>
        <message>
            <source>&amp;Reload</source>
            <translation>&amp;Прочитать заново</translation>
        </message>
        <message>
            <source>&amp;Keep This Version</source>
            <translation>&amp;Оставить эту версию</translation>
        </message>
        <message>
            <source>%1 was changed on disk by another program or window since the editor read it. Saving here would overwrite that change.</source>
            <translation>Файл %1 изменён на диске другой программой или другим окном после того, как редактор его прочитал. Сохранение отсюда затрёт это изменение.</translation>
        </message>
        <message>
            <source>&amp;Overwrite</source>
            <translation>&amp;Затереть</translation>
        </message>
        <message>
            <source>Save &amp;As…</source>
            <translation>Сохранить &amp;как…</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>О&amp;тмена</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Editor_window</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <source>&amp;Level</source>
            <translation>&amp;Уровень</translation>
        </message>
        <message>
            <source>&amp;Play</source>
            <translation>И&amp;гра</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Инструменты</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Без имени</translation>
        </message>
        <message>
            <source>Tuko Level Editor</source>
            <translation>Редактор уровней Тюковика</translation>
        </message>
        <message>
            <source>&amp;Region</source>
            <translation>О&amp;бласть</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::File_actions</name>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Новый</translation>
        </message>
        <message>
            <source>&amp;Open…</source>
            <translation>&amp;Открыть…</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Сохранить</translation>
        </message>
        <message>
            <source>Save &amp;As…</source>
            <translation>Сохранить &amp;как…</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>В&amp;ыход</translation>
        </message>
        <message>
            <source>Open &amp;Recent</source>
            <translation>&amp;Недавние</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Несохранённые изменения</translation>
        </message>
        <message>
            <source>Cannot Open</source>
            <translation>Не удалось открыть</translation>
        </message>
        <message numerus="yes">
            <source>The file ends with %n bytes that make no whole level; they are kept.</source>
            <translation>
                <numerusform>В конце файла %n байт, не составляющий целого уровня; он сохранён.</numerusform>
                <numerusform>В конце файла %n байта, не составляющих целого уровня; они сохранены.</numerusform>
                <numerusform>В конце файла %n байт, не составляющих целого уровня; они сохранены.</numerusform>
            </translation>
        </message>
        <message>
            <source>Open Map File</source>
            <translation>Открыть карту</translation>
        </message>
        <message>
            <source>Save Map File</source>
            <translation>Сохранить карту</translation>
        </message>
        <message>
            <source>Map files (*.mp)</source>
            <translation>Карты (*.mp)</translation>
        </message>
        <message>
            <source>Replace File?</source>
            <translation>Заменить файл?</translation>
        </message>
        <message>
            <source>%1 already exists. Replace it?</source>
            <translation>Файл %1 уже есть. Заменить его?</translation>
        </message>
        <message>
            <source>Cannot Save</source>
            <translation>Не удалось сохранить</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Сохранено</translation>
        </message>
        <message numerus="yes">
            <source>The file is saved, but %n levels cannot be solved:</source>
            <translation>
                <numerusform>Файл сохранён, но %n уровень нельзя решить:</numerusform>
                <numerusform>Файл сохранён, но %n уровня нельзя решить:</numerusform>
                <numerusform>Файл сохранён, но %n уровней нельзя решить:</numerusform>
            </translation>
        </message>
        <message>
            <source>Levels (*.mp *.xsb *.txt *.sok);;Map files (*.mp);;Text collections (*.xsb *.txt *.sok);;All files (*)</source>
            <translation>Уровни (*.mp *.xsb *.txt *.sok);;Карты (*.mp);;Текстовые сборники (*.xsb *.txt *.sok);;Все файлы (*)</translation>
        </message>
        <message>
            <source>Text collections (*.xsb *.txt *.sok)</source>
            <translation>Текстовые сборники (*.xsb *.txt *.sok)</translation>
        </message>
        <message>
            <source>A map file holds no titles or notes: they stay while the file is open; save it as a text collection (.xsb) to keep them.</source>
            <translation>В файле карты нет места для названий и примечаний: они остаются, пока файл открыт; чтобы сохранить их, сохраните файл как текстовый сборник (.xsb).</translation>
        </message>
        <message>
            <source>The new file</source>
            <translation>Новый файл</translation>
        </message>
        <message>
            <source>%1 has unsaved changes. Save them?</source>
            <translation>В файле %1 есть несохранённые изменения. Сохранить их?</translation>
        </message>
        <message>
            <source>&amp;Discard</source>
            <translation>&amp;Не сохранять</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>О&amp;тмена</translation>
        </message>
        <message>
            <source>%1 is open in another window: save it there, or close it there first.</source>
            <translation>Файл %1 открыт в другом окне: сохраните его там или сначала закройте его там.</translation>
        </message>
        <message numerus="yes">
            <source>%1 is saved as a new file. The old file had %n other names (hard links); they keep the old levels.</source>
            <translation>
                <numerusform>Файл %1 сохранён как новый файл. У старого файла было ещё %n имя (жёсткая ссылка); под ним остались старые уровни.</numerusform>
                <numerusform>Файл %1 сохранён как новый файл. У старого файла было ещё %n имени (жёсткие ссылки); под ними остались старые уровни.</numerusform>
                <numerusform>Файл %1 сохранён как новый файл. У старого файла было ещё %n имён (жёсткие ссылки); под ними остались старые уровни.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>A text holds no loose bytes: the %n after the last whole level stay while the file is open; save it as a map file (.mp) to keep them.</source>
            <translation>
                <numerusform>В тексте нет места для лишних байтов: %n байт после последнего целого уровня остаётся, пока файл открыт; чтобы сохранить его, сохраните файл как карту (.mp).</numerusform>
                <numerusform>В тексте нет места для лишних байтов: %n байта после последнего целого уровня остаются, пока файл открыт; чтобы сохранить их, сохраните файл как карту (.mp).</numerusform>
                <numerusform>В тексте нет места для лишних байтов: %n байт после последнего целого уровня остаются, пока файл открыт; чтобы сохранить их, сохраните файл как карту (.mp).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Find_actions</name>
        <message>
            <source>&amp;Go to Level…</source>
            <translation>Пер&amp;ейти к уровню…</translation>
        </message>
        <message>
            <source>&amp;Find Levels…</source>
            <translation>&amp;Найти уровни…</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>Найти с&amp;ледующий</translation>
        </message>
        <message>
            <source>Find Pre&amp;vious</source>
            <translation>Найти пре&amp;дыдущий</translation>
        </message>
        <message>
            <source>Find the Same &amp;Board</source>
            <translation>Найти &amp;такое же поле</translation>
        </message>
        <message>
            <source>Find All D&amp;uplicates</source>
            <translation>Найти все д&amp;убликаты</translation>
        </message>
        <message>
            <source>Go to Level</source>
            <translation>Переход к уровню</translation>
        </message>
        <message>
            <source>Level (1 to %1):</source>
            <translation>Уровень (от 1 до %1):</translation>
        </message>
        <message>
            <source>No level found.</source>
            <translation>Ни одного уровня не найдено.</translation>
        </message>
        <message numerus="yes">
            <source>%n levels found and chosen; F3 goes to the next.</source>
            <translation>
                <numerusform>Найден и выбран %n уровень; F3 — к следующему.</numerusform>
                <numerusform>Найдено и выбрано %n уровня; F3 — к следующему.</numerusform>
                <numerusform>Найдено и выбрано %n уровней; F3 — к следующему.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Find_dialog</name>
        <message>
            <source>any</source>
            <translation>любой</translation>
        </message>
        <message>
            <source>solvable</source>
            <translation>есть решение</translation>
        </message>
        <message>
            <source>unsolvable</source>
            <translation>решения нет</translation>
        </message>
        <message>
            <source>the search gave up</source>
            <translation>поиск сдался</translation>
        </message>
        <message>
            <source>not yet known</source>
            <translation>пока неизвестен</translation>
        </message>
        <message>
            <source>Find Levels</source>
            <translation>Найти уровни</translation>
        </message>
        <message>
            <source>Solved in &amp;pushes from – to</source>
            <translation>Решён за число &amp;толчков от – до</translation>
        </message>
        <message>
            <source>&amp;Title contains:</source>
            <translation>&amp;Название содержит:</translation>
        </message>
        <message>
            <source>&amp;Verdict:</source>
            <translation>&amp;Вердикт:</translation>
        </message>
        <message>
            <source>&amp;Boxes from – to:</source>
            <translation>Тю&amp;ков от – до:</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Generate_dialog</name>
        <message>
            <source>Generate Level</source>
            <translation>Создать уровень</translation>
        </message>
        <message>
            <source>Boxes in the new level</source>
            <translation>Сколько тюков будет в новом уровне</translation>
        </message>
        <message>
            <source>Another seed, another level</source>
            <translation>Другое зерно — другой уровень</translation>
        </message>
        <message>
            <source>Levels solved in fewer pushes are dropped</source>
            <translation>Уровни, решаемые за меньшее число толчков, отбрасываются</translation>
        </message>
        <message>
            <source>Rooms tried; the best level of all is kept</source>
            <translation>Сколько комнат опробовать; берётся лучший из всех уровней</translation>
        </message>
        <message>
            <source>Changes tried on each room to make its level longer</source>
            <translation>Сколько изменений опробовать в каждой комнате, чтобы удлинить её уровень</translation>
        </message>
        <message>
            <source> s</source>
            <translation> с</translation>
        </message>
        <message>
            <source>After this the best level found so far is taken</source>
            <translation>По истечении берётся лучший из найденных уровней</translation>
        </message>
        <message>
            <source>Start from the current &amp;level</source>
            <translation>Начать с &amp;текущего уровня</translation>
        </message>
        <message>
            <source>Every room starts from its floor and goals</source>
            <translation>Каждая комната берёт пол и цели текущего уровня</translation>
        </message>
        <message>
            <source>&amp;Boxes:</source>
            <translation>&amp;Тюков:</translation>
        </message>
        <message>
            <source>&amp;Seed:</source>
            <translation>&amp;Зерно:</translation>
        </message>
        <message>
            <source>&amp;Minimum pushes:</source>
            <translation>&amp;Не меньше толчков:</translation>
        </message>
        <message>
            <source>&amp;Rooms to try:</source>
            <translation>&amp;Комнат опробовать:</translation>
        </message>
        <message>
            <source>&amp;Climb steps per room:</source>
            <translation>&amp;Шагов подъёма на комнату:</translation>
        </message>
        <message>
            <source>&amp;Deepening steps per room:</source>
            <translation>Шагов у&amp;глубления на комнату:</translation>
        </message>
        <message>
            <source>Quick changes tried on each new room before the climb, kept when they do not make its level shorter</source>
            <translation>Быстрые изменения каждой новой комнаты до подъёма; остаются те, что не делают её уровень короче</translation>
        </message>
        <message>
            <source>Mo&amp;st boxes:</source>
            <translation>Тюков &amp;до:</translation>
        </message>
        <message>
            <source>The climb may add boxes up to this many</source>
            <translation>Подъём может добавлять тюки, пока их не станет столько</translation>
        </message>
        <message>
            <source>as many as Boxes</source>
            <translation>столько же, сколько тюков</translation>
        </message>
        <message>
            <source>&amp;Time limit:</source>
            <translation>&amp;Предел времени:</translation>
        </message>
        <message>
            <source>Generating a level…</source>
            <translation>Создаётся уровень…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message numerus="yes">
            <source>Best level so far: %n pushes.</source>
            <translation>
                <numerusform>Лучший уровень пока: %n толчок.</numerusform>
                <numerusform>Лучший уровень пока: %n толчка.</numerusform>
                <numerusform>Лучший уровень пока: %n толчков.</numerusform>
            </translation>
        </message>
        <message>
            <source>No level yet.</source>
            <translation>Уровня пока нет.</translation>
        </message>
        <message>
            <source>Rooms tried: %1 of %2. %3</source>
            <translation>Опробовано комнат: %1 из %2. %3</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Level_actions</name>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Отменить</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Повторить</translation>
        </message>
        <message>
            <source>&amp;Paste Levels</source>
            <translation>В&amp;ставить уровни</translation>
        </message>
        <message>
            <source>&amp;Add Level</source>
            <translation>&amp;Добавить уровень</translation>
        </message>
        <message>
            <source>D&amp;uplicate Level</source>
            <translation>Д&amp;ублировать уровень</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Переместить &amp;вверх</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Переместить в&amp;низ</translation>
        </message>
        <message>
            <source>&amp;Generate Level…</source>
            <translation>&amp;Создать уровень…</translation>
        </message>
        <message>
            <source>Level %1 copied as text.</source>
            <translation>Уровень %1 скопирован как текст.</translation>
        </message>
        <message>
            <source>Cannot Paste</source>
            <translation>Не удалось вставить</translation>
        </message>
        <message>
            <source>The clipboard holds no level.</source>
            <translation>В буфере обмена нет уровня.</translation>
        </message>
        <message>
            <source>line %1: %2</source>
            <translation>строка %1: %2</translation>
        </message>
        <message numerus="yes">
            <source>Nothing was pasted: %n errors in the text.</source>
            <translation>
                <numerusform>Ничего не вставлено: в тексте %n ошибка.</numerusform>
                <numerusform>Ничего не вставлено: в тексте %n ошибки.</numerusform>
                <numerusform>Ничего не вставлено: в тексте %n ошибок.</numerusform>
            </translation>
        </message>
        <message>
            <source>Generate Level</source>
            <translation>Создать уровень</translation>
        </message>
        <message>
            <source>The current level has no start square; give it one to start the new levels from it.</source>
            <translation>В текущем уровне нет стартовой клетки; поставьте её, чтобы начать с него новые уровни.</translation>
        </message>
        <message numerus="yes">
            <source>Generating was cancelled after %n rooms.</source>
            <translation>
                <numerusform>Создание уровня отменено после %n комнаты.</numerusform>
                <numerusform>Создание уровня отменено после %n комнат.</numerusform>
                <numerusform>Создание уровня отменено после %n комнат.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>No level of at least %n pushes was found in the rooms tried; try another seed, more rooms or more climb steps.</source>
            <translation>
                <numerusform>В опробованных комнатах не нашлось уровня хотя бы в %n толчок; попробуйте другое зерно, больше комнат или больше шагов подъёма.</numerusform>
                <numerusform>В опробованных комнатах не нашлось уровня хотя бы в %n толчка; попробуйте другое зерно, больше комнат или больше шагов подъёма.</numerusform>
                <numerusform>В опробованных комнатах не нашлось уровня хотя бы в %n толчков; попробуйте другое зерно, больше комнат или больше шагов подъёма.</numerusform>
            </translation>
        </message>
        <message>
            <source>Cu&amp;t Levels</source>
            <translation>&amp;Вырезать уровни</translation>
        </message>
        <message>
            <source>&amp;Copy Levels</source>
            <translation>&amp;Копировать уровни</translation>
        </message>
        <message>
            <source>&amp;Delete Levels</source>
            <translation>&amp;Удалить уровни</translation>
        </message>
        <message numerus="yes">
            <source>%n levels copied as text.</source>
            <translation>
                <numerusform>%n уровень скопирован как текст.</numerusform>
                <numerusform>%n уровня скопированы как текст.</numerusform>
                <numerusform>%n уровней скопированы как текст.</numerusform>
            </translation>
        </message>
        <message>
            <source>The titles and notes stay while the file is open; a map file holds none of them, so save it as a text collection (.xsb) to keep them.</source>
            <translation>Названия и примечания остаются, пока файл открыт; в файле карты для них нет места, поэтому, чтобы сохранить их, сохраните файл как текстовый сборник (.xsb).</translation>
        </message>
        <message>
            <source>The File Is Full</source>
            <translation>Файл заполнен</translation>
        </message>
        <message numerus="yes">
            <source>%n more levels fit in this file: the editor writes no file larger than it opens (%1 MiB).</source>
            <translation>
                <numerusform>В этот файл поместится ещё %n уровень: редактор не пишет файлов больше, чем открывает (%1 МиБ).</numerusform>
                <numerusform>В этот файл поместится ещё %n уровня: редактор не пишет файлов больше, чем открывает (%1 МиБ).</numerusform>
                <numerusform>В этот файл поместится ещё %n уровней: редактор не пишет файлов больше, чем открывает (%1 МиБ).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Level_list_model</name>
        <message>
            <source>boxes: %1
%2</source>
            <translation>тюков: %1
%2</translation>
        </message>
        <message>
            <source>%1  boxes: %2
%3</source>
            <translation>%1  тюков: %2
%3</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Level_report</name>
        <message>
            <source>not yet known</source>
            <translation>пока неизвестно</translation>
        </message>
        <message>
            <source>no start square</source>
            <translation>нет старта</translation>
        </message>
        <message>
            <source>fewer boxes than goals</source>
            <translation>тюков меньше, чем мест</translation>
        </message>
        <message>
            <source>solvable</source>
            <translation>есть решение</translation>
        </message>
        <message>
            <source>no solution</source>
            <translation>решения нет</translation>
        </message>
        <message>
            <source>gave up</source>
            <translation>поиск сдался</translation>
        </message>
        <message>
            <source>Level	Title	Boxes	Pushes	Moves	Verdict</source>
            <translation>Уровень	Название	Тюков	Толчков	Ходов	Вердикт</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Messages</name>
        <message>
            <source>there is no such file or folder</source>
            <translation>такого файла или папки нет</translation>
        </message>
        <message>
            <source>it is a folder</source>
            <translation>это папка</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>диск заполнен</translation>
        </message>
        <message>
            <source>the disk may only be read</source>
            <translation>диск доступен только для чтения</translation>
        </message>
        <message>
            <source>level %1: %2</source>
            <translation>уровень %1: %2</translation>
        </message>
        <message>
            <source>no player</source>
            <translation>нет игрока</translation>
        </message>
        <message>
            <source>more than one player</source>
            <translation>больше одного игрока</translation>
        </message>
        <message>
            <source>a level of floor alone</source>
            <translation>один только пол</translation>
        </message>
        <message>
            <source>%1 x %2 does not fit the 7 x 6 interior</source>
            <translation>%1 × %2 не помещается в поле 7 × 6</translation>
        </message>
        <message>
            <source>the player stands on a goal, which a map file cannot hold</source>
            <translation>игрок стоит на месте для тюка, а в файле карты так нельзя</translation>
        </message>
        <message>
            <source>%1 is no board character</source>
            <translation>%1 — не знак поля</translation>
        </message>
        <message>
            <source>the byte 0x%1</source>
            <translation>байт 0x%1</translation>
        </message>
        <message>
            <source>a count above %1 in a row</source>
            <translation>в ряду число повторов больше %1</translation>
        </message>
        <message>
            <source>a tab in a row (write floor as &apos; &apos;, &apos;-&apos; or &apos;_&apos;)</source>
            <translation>табуляция в ряду (пол пишется знаком &apos; &apos;, &apos;-&apos; или &apos;_&apos;)</translation>
        </message>
        <message>
            <source>a count before &apos;|&apos; (a count stands before a square)</source>
            <translation>число повторов перед &apos;|&apos; (число ставится перед клеткой)</translation>
        </message>
        <message>
            <source>a count of 0 in a row</source>
            <translation>в ряду число повторов 0</translation>
        </message>
        <message>
            <source>a row longer than %1 squares</source>
            <translation>ряд длиннее %1 клеток</translation>
        </message>
        <message>
            <source>a count at the end of a row (a count stands before a square)</source>
            <translation>число повторов в конце ряда (число ставится перед клеткой)</translation>
        </message>
        <message>
            <source>more than %1 rows</source>
            <translation>больше %1 рядов</translation>
        </message>
        <message>
            <source>&quot;no start square&quot;, yet the level has a player</source>
            <translation>строка «no start square», хотя у уровня есть игрок</translation>
        </message>
        <message>
            <source>the square (%1,%2) of a code line is not floor in the rows</source>
            <translation>клетка (%1,%2) из строки с кодом клетки в рядах не пол</translation>
        </message>
        <message>
            <source>(%1,%2) of a code line is outside the 7 x 6 interior</source>
            <translation>клетка (%1,%2) из строки с кодом клетки вне поля 7 × 6</translation>
        </message>
        <message>
            <source>a line about a level&apos;s squares that follows no level</source>
            <translation>строка о клетках уровня, перед которой нет уровня</translation>
        </message>
        <message>
            <source>a &quot;Comment:&quot; block that no &quot;Comment-End:&quot; closes, with rows in it</source>
            <translation>блок «Comment:», который не закрыт строкой «Comment-End:», а в нём ряды уровня</translation>
        </message>
        <message numerus="yes">
            <source>…and %n more (all of them under Show Details).</source>
            <translation>
                <numerusform>…и ещё %n (все — по кнопке «Показать подробности»).</numerusform>
                <numerusform>…и ещё %n (все — по кнопке «Показать подробности»).</numerusform>
                <numerusform>…и ещё %n (все — по кнопке «Показать подробности»).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 is larger than the editor opens: up to %2 MiB, about %Ln levels.</source>
            <translation>
                <numerusform>Файл %1 больше, чем открывает редактор: до %2 МиБ, это около %Ln уровня.</numerusform>
                <numerusform>Файл %1 больше, чем открывает редактор: до %2 МиБ, это около %Ln уровней.</numerusform>
                <numerusform>Файл %1 больше, чем открывает редактор: до %2 МиБ, это около %Ln уровней.</numerusform>
            </translation>
        </message>
        <message>
            <source>Cannot open %1: %2.</source>
            <translation>Не удалось открыть %1: %2.</translation>
        </message>
        <message>
            <source>Cannot save %1: %2.</source>
            <translation>Не удалось сохранить %1: %2.</translation>
        </message>
        <message>
            <source>Cannot open %1: line %2: %3.</source>
            <translation>Не удалось открыть %1: строка %2: %3.</translation>
        </message>
        <message numerus="yes">
            <source>%n errors in all; nothing was opened.</source>
            <translation>
                <numerusform>Всего %n ошибка; ничего не открыто.</numerusform>
                <numerusform>Всего %n ошибки; ничего не открыто.</numerusform>
                <numerusform>Всего %n ошибок; ничего не открыто.</numerusform>
            </translation>
        </message>
        <message>
            <source>a folder</source>
            <translation>папка</translation>
        </message>
        <message>
            <source>a character device</source>
            <translation>символьное устройство</translation>
        </message>
        <message>
            <source>a block device</source>
            <translation>блочное устройство</translation>
        </message>
        <message>
            <source>a socket</source>
            <translation>сокет</translation>
        </message>
        <message>
            <source>a named pipe</source>
            <translation>именованный канал</translation>
        </message>
        <message>
            <source>a symbolic link</source>
            <translation>символическая ссылка</translation>
        </message>
        <message>
            <source>a special file</source>
            <translation>особый файл</translation>
        </message>
        <message>
            <source>only regular files are read</source>
            <translation>читаются только обычные файлы</translation>
        </message>
        <message>
            <source>only regular files and pipes are read</source>
            <translation>читаются только обычные файлы и каналы</translation>
        </message>
        <message>
            <source>there is no file name to write to</source>
            <translation>нет имени файла для записи</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>такого файла нет</translation>
        </message>
        <message>
            <source>the file name is not valid</source>
            <translation>недопустимое имя файла</translation>
        </message>
        <message>
            <source>too many files are open</source>
            <translation>открыто слишком много файлов</translation>
        </message>
        <message>
            <source>you may not read it</source>
            <translation>нет прав на его чтение</translation>
        </message>
        <message>
            <source>it ends too soon</source>
            <translation>он обрывается раньше времени</translation>
        </message>
        <message>
            <source>it is %1; %2</source>
            <translation>это %1; %2</translation>
        </message>
        <message>
            <source>it is %1, not a file to replace</source>
            <translation>это %1, а не файл, который можно заменить</translation>
        </message>
        <message>
            <source>it is %1</source>
            <translation>это %1</translation>
        </message>
        <message>
            <source>it is larger than %1 MiB</source>
            <translation>он больше %1 МиБ</translation>
        </message>
        <message>
            <source>it is larger than %1 bytes</source>
            <translation>он больше чем %1 байт</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>%1 (the file is replaced through a new file made beside it)</source>
            <translation>%1 (файл заменяется через новый файл, создаваемый рядом с ним)</translation>
        </message>
        <message>
            <source>input or output error %1</source>
            <translation>ошибка ввода-вывода %1</translation>
        </message>
        <message>
            <source>you may not make files in the folder %1</source>
            <translation>нет прав на создание файлов в папке %1</translation>
        </message>
        <message>
            <source>you may not write it</source>
            <translation>нет прав на запись в него</translation>
        </message>
        <message>
            <source>a part of its path is not a folder</source>
            <translation>часть его пути — не папка</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>ваша дисковая квота исчерпана</translation>
        </message>
        <message>
            <source>its name is too long</source>
            <translation>его имя слишком длинное</translation>
        </message>
        <message>
            <source>its symbolic links go round in a circle</source>
            <translation>его символические ссылки ведут по кругу</translation>
        </message>
        <message>
            <source>the disk failed to read or write</source>
            <translation>диск не смог прочитать или записать данные</translation>
        </message>
        <message>
            <source>it is too large</source>
            <translation>он слишком велик</translation>
        </message>
        <message>
            <source>it is in use</source>
            <translation>он занят</translation>
        </message>
        <message>
            <source>there is not enough memory</source>
            <translation>не хватает памяти</translation>
        </message>
        <message>
            <source>it lies on another disk</source>
            <translation>он лежит на другом диске</translation>
        </message>
        <message>
            <source>the device is not there</source>
            <translation>устройства нет</translation>
        </message>
        <message>
            <source>the network file is no longer there</source>
            <translation>сетевого файла больше нет</translation>
        </message>
        <message>
            <source>in its folder %1: %2</source>
            <translation>в его папке %1: %2</translation>
        </message>
        <message>
            <source>error %1 of the system</source>
            <translation>системная ошибка %1</translation>
        </message>
        <message>
            <source>%1 would be larger than the editor opens: up to %2 MiB.</source>
            <translation>Файл %1 получился бы больше, чем открывает редактор: не более %2 МиБ.</translation>
        </message>
        <message>
            <source>Files Left by a Save</source>
            <translation>Файлы, оставленные сохранением</translation>
        </message>
        <message numerus="yes">
            <source>The folder %1 holds %n temporary files that an editor&apos;s save left when it was cut short. Remove them?</source>
            <translation>
                <numerusform>В папке %1 лежит %n временный файл, оставленный прерванным сохранением редактора. Удалить его?</numerusform>
                <numerusform>В папке %1 лежат %n временных файла, оставленные прерванным сохранением редактора. Удалить их?</numerusform>
                <numerusform>В папке %1 лежат %n временных файлов, оставленные прерванным сохранением редактора. Удалить их?</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Удалить</translation>
        </message>
        <message>
            <source>&amp;Keep</source>
            <translation>&amp;Оставить</translation>
        </message>
        <message numerus="yes">
            <source>%n files could not be removed:</source>
            <translation>
                <numerusform>Не удалось удалить %n файл:</numerusform>
                <numerusform>Не удалось удалить %n файла:</numerusform>
                <numerusform>Не удалось удалить %n файлов:</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Region_tools</name>
        <message>
            <source>Select Region</source>
            <translation>Выбрать область</translation>
        </message>
        <message>
            <source>Select a rectangle; drag inside it to move it (key 7)</source>
            <translation>Выделите прямоугольник; потяните внутри него, чтобы его переместить (клавиша 7)</translation>
        </message>
        <message>
            <source>Flood Fill</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <source>Fills the floor joined to a square with the drawing tool (key 8)</source>
            <translation>Заливает пол, связанный с клеткой, тем, что рисует выбранный инструмент (клавиша 8)</translation>
        </message>
        <message>
            <source>&amp;Copy Region</source>
            <translation>&amp;Копировать область</translation>
        </message>
        <message>
            <source>&amp;Paste Region</source>
            <translation>&amp;Вставить область</translation>
        </message>
        <message>
            <source>&amp;Fill Region</source>
            <translation>&amp;Залить область</translation>
        </message>
        <message>
            <source>Mirror Region &amp;Left to Right</source>
            <translation>&amp;Отразить область слева направо</translation>
        </message>
        <message>
            <source>Mirror Region &amp;Top to Bottom</source>
            <translation>Отразить область св&amp;ерху вниз</translation>
        </message>
        <message>
            <source>Move Region Left</source>
            <translation>Сдвинуть область влево</translation>
        </message>
        <message>
            <source>Move Region Right</source>
            <translation>Сдвинуть область вправо</translation>
        </message>
        <message>
            <source>Move Region Up</source>
            <translation>Сдвинуть область вверх</translation>
        </message>
        <message>
            <source>Move Region Down</source>
            <translation>Сдвинуть область вниз</translation>
        </message>
        <message>
            <source>%1 x %2 squares copied; Paste Region puts them at the chosen rectangle.</source>
            <translation>Скопировано клеток: %1 x %2; «Вставить область» кладёт их в выбранный прямоугольник.</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Report_actions</name>
        <message>
            <source>Copy &amp;Solution</source>
            <translation>Копировать ре&amp;шение</translation>
        </message>
        <message>
            <source>Copy Level &amp;Table</source>
            <translation>Копировать &amp;таблицу уровней</translation>
        </message>
        <message>
            <source>&amp;Export Level Table…</source>
            <translation>&amp;Экспорт таблицы уровней…</translation>
        </message>
        <message>
            <source>Level %1 has no solution to copy.</source>
            <translation>У уровня %1 нет решения, которое можно скопировать.</translation>
        </message>
        <message numerus="yes">
            <source>The solution of level %1 copied: %n pushes.</source>
            <translation>
                <numerusform>Решение уровня %1 скопировано: %n толчок.</numerusform>
                <numerusform>Решение уровня %1 скопировано: %n толчка.</numerusform>
                <numerusform>Решение уровня %1 скопировано: %n толчков.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The table of %n levels copied.</source>
            <translation>
                <numerusform>Таблица из %n уровня скопирована.</numerusform>
                <numerusform>Таблица из %n уровней скопирована.</numerusform>
                <numerusform>Таблица из %n уровней скопирована.</numerusform>
            </translation>
        </message>
        <message>
            <source>Export Level Table</source>
            <translation>Экспорт таблицы уровней</translation>
        </message>
        <message>
            <source>Tab-separated tables (*.tsv);;All files (*)</source>
            <translation>Таблицы с табуляцией (*.tsv);;Все файлы (*)</translation>
        </message>
        <message>
            <source>Cannot Export</source>
            <translation>Не удалось экспортировать</translation>
        </message>
        <message numerus="yes">
            <source>The table of %n levels written to %1.</source>
            <translation>
                <numerusform>Таблица из %n уровня записана в %1.</numerusform>
                <numerusform>Таблица из %n уровней записана в %1.</numerusform>
                <numerusform>Таблица из %n уровней записана в %1.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Solution_view</name>
        <message>
            <source>&amp;Play-Test</source>
            <translation>&amp;Проверить игрой</translation>
        </message>
        <message>
            <source>&amp;Restart</source>
            <translation>&amp;Рестарт</translation>
        </message>
        <message>
            <source>Show &amp;Solution</source>
            <translation>Показать &amp;решение</translation>
        </message>
        <message>
            <source>S&amp;tep</source>
            <translation>&amp;Шаг</translation>
        </message>
        <message>
            <source>The level has no start square to play from.</source>
            <translation>В уровне нет стартовой клетки.</translation>
        </message>
        <message>
            <source>playing: arrow keys move, Ctrl+R restarts, Esc ends</source>
            <translation>игра: стрелки — ход, Ctrl+R — рестарт, Esc — конец</translation>
        </message>
        <message>
            <source>showing the solution: Space steps, Esc ends</source>
            <translation>показ решения: пробел — шаг, Esc — конец</translation>
        </message>
        <message>
            <source>The search for a solution is still running.</source>
            <translation>Поиск решения ещё идёт.</translation>
        </message>
        <message>
            <source>The search gave up (%1): there is no solution to show.</source>
            <translation>Поиск прерван (%1): показывать нечего.</translation>
        </message>
        <message>
            <source>The level cannot be solved (%1): there is no solution to show.</source>
            <translation>Уровень не решается (%1): показывать нечего.</translation>
        </message>
        <message numerus="yes">
            <source>completed in %n moves</source>
            <translation>
                <numerusform>пройдено за %n ход</numerusform>
                <numerusform>пройдено за %n хода</numerusform>
                <numerusform>пройдено за %n ходов</numerusform>
            </translation>
        </message>
        <message>
            <source>move %1 of %2</source>
            <translation>ход %1 из %2</translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Verdict_text</name>
        <message numerus="yes">
            <source>gave up: time limit reached after %n s</source>
            <translation>
                <numerusform>поиск прерван: вышло время (%n с)</numerusform>
                <numerusform>поиск прерван: вышло время (%n с)</numerusform>
                <numerusform>поиск прерван: вышло время (%n с)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>gave up: memory limit reached after %n s</source>
            <translation>
                <numerusform>поиск прерван: кончилась память (через %n с)</numerusform>
                <numerusform>поиск прерван: кончилась память (через %n с)</numerusform>
                <numerusform>поиск прерван: кончилась память (через %n с)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>gave up after %n s</source>
            <translation>
                <numerusform>поиск прерван через %n с</numerusform>
                <numerusform>поиск прерван через %n с</numerusform>
                <numerusform>поиск прерван через %n с</numerusform>
            </translation>
        </message>
        <message>
            <source>searching…</source>
            <translation>поиск…</translation>
        </message>
        <message>
            <source>no start square</source>
            <translation>нет стартовой клетки</translation>
        </message>
        <message>
            <source>fewer boxes than goals</source>
            <translation>тюков меньше, чем мест</translation>
        </message>
        <message>
            <source>solvable: %1, %2</source>
            <translation>есть решение: %1, %2</translation>
        </message>
        <message numerus="yes">
            <source>%n pushes</source>
            <translation>
                <numerusform>%n толчок</numerusform>
                <numerusform>%n толчка</numerusform>
                <numerusform>%n толчков</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n moves</source>
            <translation>
                <numerusform>%n ход</numerusform>
                <numerusform>%n хода</numerusform>
                <numerusform>%n ходов</numerusform>
            </translation>
        </message>
        <message>
            <source>no solution: proven</source>
            <translation>решения нет: доказано</translation>
        </message>
    </context>
</TS>
