<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>tuko::editor::Editor_window</name>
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
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Copy Level</source>
        <translation>&amp;Копировать уровень</translation>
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
        <source>&amp;Delete Level</source>
        <translation>&amp;Удалить уровень</translation>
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
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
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
        <source>solvable: %1 pushes, %2 moves</source>
        <translation>решаем: толчков %1, ходов %2</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>решения нет</translation>
    </message>
    <message>
        <source>gave up after %1 s</source>
        <translation>поиск прерван через %1 с</translation>
    </message>
    <message>
        <source>%1.  boxes: %2 — %3</source>
        <translation>%1.  тюков: %2 — %3</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>The file has unsaved changes. Save them?</source>
        <translation>В файле есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>The file ends with %1 bytes that make no whole level; they are kept.</source>
        <translation>В конце файла %1 байт, не составляющих целого уровня; они сохранены.</translation>
    </message>
    <message>
        <source>Open Map File</source>
        <translation>Открыть карту</translation>
    </message>
    <message>
        <source>Map files (*.mp);;All files (*)</source>
        <translation>Карты (*.mp);;Все файлы (*)</translation>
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
        <source>Cannot Save</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>The file is saved, but these levels cannot be solved: %1</source>
        <translation>Файл сохранён, но эти уровни нельзя решить: %1</translation>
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
    <message>
        <source>Nothing was pasted:
%1</source>
        <translation>Ничего не вставлено:
%1</translation>
    </message>
    <message>
        <source>Generate Level</source>
        <translation>Создать уровень</translation>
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
        <source>No level was found with these settings; try another seed.</source>
        <translation>С такими настройками уровень не найден; попробуйте другое зерно.</translation>
    </message>
    <message>
        <source>There is no solution to show yet.</source>
        <translation>Решения для показа пока нет.</translation>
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
        <source>completed in %1 moves</source>
        <translation>пройдено за %1 ходов</translation>
    </message>
    <message>
        <source>move %1 of %2</source>
        <translation>ход %1 из %2</translation>
    </message>
    <message>
        <source>Generating a level…</source>
        <translation>Создаётся уровень…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
