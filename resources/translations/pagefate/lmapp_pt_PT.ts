<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2 e pode ter sido impresso: a impressora não o soube dizer. Essa impressão não é repetida. O ficheiro fica guardado em %3: imprima-o novamente a partir daí se a página faltar</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2 e pode ter sido impresso: %3. Essa impressão não é repetida. O ficheiro está guardado em %4: imprima-o de novo a partir daí se a página faltar</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2, que não está ligada: a página espera por essa impressora, e o seu contador decide se foi impressa quando ela voltar. Se a impressora ficar ausente %3 horas, o ficheiro é guardado em %4 e conta como impresso</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>a impressora não voltou a ser ligada em %1 horas. Se a impressora %2 voltar, desligue-a e volte a ligá-la: até lá não recebe nenhuma página nova</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>não se sabe onde estava o contador da impressora antes da página (a impressora estava a trabalhar, ou ainda não tinha sido lida vazia, quando a página foi para ela; ou a estação parou com duas páginas a caminho dela)</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>não foi possível ler o contador da impressora</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>o contador da impressora cresceu noutra quantidade que a que esta página conta (uma impressão própria da impressora, ou um encravamento que contou)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>o contador da impressora recuou</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Desligue-a e volte a ligá-la: pode ainda ter uma página que não foi impressa, e até lá não recebe páginas novas</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2, que não está ligada: a sua página espera nessa impressora sem a ordem de imprimir e é concluída quando a impressora voltar. Se a impressora ficar ausente %3 horas, o ficheiro é impresso de novo</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Volte a ligá-la: uma página a caminho dela espera por ela</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>A impressora %1 já não retém a página pela qual estava bloqueada e volta a aceitar páginas. O seu contador mudou durante o bloqueio: pode ter impresso essa página ou impressões próprias</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>A impressora %1 retém uma página que nunca recebeu a ordem de imprimir (a estação pode ter parado durante o envio). Desligue e volte a ligar a impressora %1: até lá não recebe nenhuma página nova</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>O ficheiro de impressão %1 esperou %2 horas pela impressora %3 sem a ordem de imprimir e é impresso de novo. Se a impressora %3 voltar, desligue-a e volte a ligá-la: até lá não recebe nenhuma página nova</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2, que não está ligada: a impressora reteve a sua página sem a imprimir, e a página é concluída quando a impressora voltar. Se a impressora ficar ausente %3 horas, o ficheiro é impresso de novo</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>O ficheiro de impressão %1 não foi impresso: a impressora %3 reteve a sua página sem a imprimir e depois esteve ausente ou ilegível durante %2 horas. É impresso de novo. Quando a impressora %3 voltar, desligue-a e volte a ligá-la: até lá não recebe nenhuma página nova</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>O ficheiro de impressão %1 não foi impresso: a impressora %2 já não retém a sua página e o seu contador não mudou. É impresso de novo, uma vez</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>O ficheiro de impressão %1 não foi impresso: a impressora %2 reteve a sua página sem a imprimir e já não a retém (o que mudou o seu contador entretanto foram impressões próprias). É impresso de novo, uma vez</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>A impressora %1 voltou e o seu contador mostra que o ficheiro de impressão %2 foi impresso: não é impresso de novo</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Impressão em espera: a impressora %1 pode ainda reter uma página não impressa e não aceita páginas até ser desligada e ligada de novo (formato %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Uma página do ficheiro de impressão %1 pode ter sido impressa, e a sua contagem não pôde ser escrita (%2). Essa impressão não é repetida; as restantes impressões do ficheiro esperam até a contagem poder ser escrita</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>A impressora %1 voltou e mostra que o ficheiro de impressão %2 não foi impresso: não tem nenhuma página e o seu contador está onde estava antes dessa página. O ficheiro foi contado como impresso enquanto a impressora esteve ausente: imprima-o de novo a partir da sua cópia em %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>A ordem de imprimir o ficheiro %1 não chegou à impressora %2 após %n tentativa, e a impressora ainda retém a página. Desligue e volte a ligar a impressora %2: o ficheiro é então impresso uma vez, e a impressora não recebe nenhuma página nova até lá</numerusform>
                <numerusform>A ordem de imprimir o ficheiro %1 não chegou à impressora %2 após %n tentativas, e a impressora ainda retém a página. Desligue e volte a ligar a impressora %2: o ficheiro é então impresso uma vez, e a impressora não recebe nenhuma página nova até lá</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>A ordem de imprimir o ficheiro %1 não chegou à impressora %2 após no máximo %n tentativa, e a impressora ainda retém a página. Desligue e volte a ligar a impressora %2: o ficheiro é então impresso uma vez, e a impressora não recebe nenhuma página nova até lá</numerusform>
                <numerusform>A ordem de imprimir o ficheiro %1 não chegou à impressora %2 após no máximo %n tentativas, e a impressora ainda retém a página. Desligue e volte a ligar a impressora %2: o ficheiro é então impresso uma vez, e a impressora não recebe nenhuma página nova até lá</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>o seu comando de impressão não chegou à impressora após %n tentativa, e a impressora não indica se ainda tem a página. Desligue e volte a ligar a impressora %2 para que deixe de a ter</numerusform>
                <numerusform>o seu comando de impressão não chegou à impressora após %n tentativas, e a impressora não indica se ainda tem a página. Desligue e volte a ligar a impressora %2 para que deixe de a ter</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>o seu comando de impressão não chegou à impressora após no máximo %n tentativa, e a impressora não indica se ainda tem a página. Desligue e volte a ligar a impressora %2 para que deixe de a ter</numerusform>
                <numerusform>o seu comando de impressão não chegou à impressora após no máximo %n tentativas, e a impressora não indica se ainda tem a página. Desligue e volte a ligar a impressora %2 para que deixe de a ter</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Não foi possível escrever a lista de impressoras bloqueadas em %1 (%2). As impressoras continuam bloqueadas enquanto a estação estiver a funcionar, e a lista é escrita de novo até ficar guardada</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Não foi possível ler a lista de impressoras bloqueadas %1 (%2) nem pô-la de parte: fica como está e nenhuma impressora bloqueada é escrita nela até ao próximo arranque. Desligue e volte a ligar cada impressora que possa ainda reter uma página que não foi impressa</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Não foi possível ler a lista de impressoras bloqueadas %1 (%2), que foi movida para %3. Desligue e volte a ligar cada impressora que possa ainda reter uma página que não foi impressa</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>o contador da impressora avançou enquanto ela retinha a página por imprimir: uma impressão própria da impressora, ou a própria página impressa com atraso</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>o contador da impressora aumentou depois de uma leitura que a mostrava vazia, com o contador onde estava antes da página: uma impressão própria da impressora, ou essa leitura estava errada</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>O ficheiro de impressão %1 aguarda: não foi possível escrever o seu registo (%2). É impresso assim que o registo puder ser escrito</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>o seu comando de impressão não chegou à impressora após %1 tentativas, e a impressora não indica se ainda tem a página. Desligue e volte a ligar a impressora %2 para que deixe de a ter</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>A impressora %1 voltou e mostra que o ficheiro de impressão %2 não foi impresso: não tem nenhuma página e o seu contador está onde estava antes dessa página. O ficheiro foi contado como impresso enquanto a impressora esteve ausente: imprima-o de novo a partir da cópia guardada</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>A ordem de imprimir o ficheiro %1 não chegou à impressora %2 após %3 tentativas, e a impressora ainda retém a página. Desligue e volte a ligar a impressora %2: o ficheiro é então impresso uma vez, e a impressora não recebe nenhuma página nova até lá</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>O ficheiro de impressão %1 aguarda: não foi possível escrever o seu registo (%2). É impresso assim que o registo puder ser escrito</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>o contador da impressora avançou enquanto ela retinha a página por imprimir: uma impressão própria da impressora, ou a própria página impressa com atraso</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Não foi possível ler a lista de impressoras bloqueadas %1 (%2), que foi movida para %3. Desligue e volte a ligar cada impressora que possa ainda reter uma página que não foi impressa</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Não foi possível ler a lista de impressoras bloqueadas %1 (%2) nem pô-la de parte: fica como está e nenhuma impressora bloqueada é escrita nela até ao próximo arranque. Desligue e volte a ligar cada impressora que possa ainda reter uma página que não foi impressa</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Não foi possível escrever a lista de impressoras bloqueadas em %1 (%2). As impressoras continuam bloqueadas enquanto a estação estiver a funcionar, e a lista é escrita de novo até ficar guardada</translation>
        </message>
    </context>
</TS>
