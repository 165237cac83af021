<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>tuko::editor::File_actions</name>
        <message numerus="yes">
            <source>The file ends with %n bytes that make no whole level; they are kept.</source>
            <translation>
                <numerusform>The file ends with %n byte that makes no whole level; it is kept.</numerusform>
                <numerusform>The file ends with %n bytes that make no whole level; they are kept.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The file is saved, but %n levels cannot be solved:</source>
            <translation>
                <numerusform>The file is saved, but %n level cannot be solved:</numerusform>
                <numerusform>The file is saved, but %n levels cannot be solved:</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 is saved as a new file. The old file had %n other names (hard links); they keep the old levels.</source>
            <translation>
                <numerusform>%1 is saved as a new file. The old file had %n other name (a hard link); it keeps the old levels.</numerusform>
                <numerusform>%1 is saved as a new file. The old file had %n other names (hard links); they keep the old levels.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>A text holds no loose bytes: the %n after the last whole level stay while the file is open; save it as a map file (.mp) to keep them.</source>
            <translation>
                <numerusform>A text holds no loose bytes: the %n after the last whole level stays while the file is open; save it as a map file (.mp) to keep it.</numerusform>
                <numerusform>A text holds no loose bytes: the %n after the last whole level stay while the file is open; save it as a map file (.mp) to keep them.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Find_actions</name>
        <message numerus="yes">
            <source>%n levels found and chosen; F3 goes to the next.</source>
            <translation>
                <numerusform>%n level found and chosen; F3 goes to the next.</numerusform>
                <numerusform>%n levels found and chosen; F3 goes to the next.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Generate_dialog</name>
        <message numerus="yes">
            <source>Best level so far: %n pushes.</source>
            <translation>
                <numerusform>Best level so far: %n push.</numerusform>
                <numerusform>Best level so far: %n pushes.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Level_actions</name>
        <message numerus="yes">
            <source>Nothing was pasted: %n errors in the text.</source>
            <translation>
                <numerusform>Nothing was pasted: %n error in the text.</numerusform>
                <numerusform>Nothing was pasted: %n errors in the text.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Generating was cancelled after %n rooms.</source>
            <translation>
                <numerusform>Generating was cancelled after %n room.</numerusform>
                <numerusform>Generating was cancelled after %n rooms.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>No level of at least %n pushes was found in the rooms tried; try another seed, more rooms or more climb steps.</source>
            <translation>
                <numerusform>No level of at least %n push was found in the rooms tried; try another seed, more rooms or more climb steps.</numerusform>
                <numerusform>No level of at least %n pushes was found in the rooms tried; try another seed, more rooms or more climb steps.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n levels copied as text.</source>
            <translation>
                <numerusform>%n level copied as text.</numerusform>
                <numerusform>%n levels copied as text.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n more levels fit in this file: the editor writes no file larger than it opens (%1 MiB).</source>
            <translation>
                <numerusform>%n more level fits in this file: the editor writes no file larger than it opens (%1 MiB).</numerusform>
                <numerusform>%n more levels fit in this file: the editor writes no file larger than it opens (%1 MiB).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Messages</name>
        <message numerus="yes">
            <source>…and %n more (all of them under Show Details).</source>
            <translation>
                <numerusform>…and %n more (all of them under Show Details).</numerusform>
                <numerusform>…and %n more (all of them under Show Details).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 is larger than the editor opens: up to %2 MiB, about %Ln levels.</source>
            <translation>
                <numerusform>%1 is larger than the editor opens: up to %2 MiB, about %Ln level.</numerusform>
                <numerusform>%1 is larger than the editor opens: up to %2 MiB, about %Ln levels.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n errors in all; nothing was opened.</source>
            <translation>
                <numerusform>%n error in all; nothing was opened.</numerusform>
                <numerusform>%n errors in all; nothing was opened.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The folder %1 holds %n temporary files that an editor&apos;s save left when it was cut short. Remove them?</source>
            <translation>
                <numerusform>The folder %1 holds %n temporary file that an editor&apos;s save left when it was cut short. Remove it?</numerusform>
                <numerusform>The folder %1 holds %n temporary files that an editor&apos;s save left when it was cut short. Remove them?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n files could not be removed:</source>
            <translation>
                <numerusform>%n file could not be removed:</numerusform>
                <numerusform>%n files could not be removed:</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Report_actions</name>
        <message numerus="yes">
            <source>The solution of level %1 copied: %n pushes.</source>
            <translation>
                <numerusform>The solution of level %1 copied: %n push.</numerusform>
                <numerusform>The solution of level %1 copied: %n pushes.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The table of %n levels copied.</source>
            <translation>
                <numerusform>The table of %n level copied.</numerusform>
                <numerusform>The table of %n levels copied.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The table of %n levels written to %1.</source>
            <translation>
                <numerusform>The table of %n level written to %1.</numerusform>
                <numerusform>The table of %n levels written to %1.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Solution_view</name>
        <message numerus="yes">
            <source>completed in %n moves</source>
            <translation>
                <numerusform>completed in %n move</numerusform>
                <numerusform>completed in %n moves</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tuko::editor::Verdict_text</name>
        <message numerus="yes">
            <source>gave up: time limit reached after %n s</source>
            <translation>
                <numerusform>gave up: time limit reached after %n s</numerusform>
                <numerusform>gave up: time limit reached after %n s</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>gave up: memory limit reached after %n s</source>
            <translation>
                <numerusform>gave up: memory limit reached after %n s</numerusform>
                <numerusform>gave up: memory limit reached after %n s</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>gave up after %n s</source>
            <translation>
                <numerusform>gave up after %n s</numerusform>
                <numerusform>gave up after %n s</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n pushes</source>
            <translation>
                <numerusform>%n push</numerusform>
                <numerusform>%n pushes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n moves</source>
            <translation>
                <numerusform>%n move</numerusform>
                <numerusform>%n moves</numerusform>
            </translation>
        </message>
    </context>
</TS>
